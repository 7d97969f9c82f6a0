// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT
//
// The no-desktop line for each cause the start can find, and the probes
// that find whether anything listens where a display is named.

#include "NoDesktopMessage.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Checks the wording of the no-desktop line against findings made by hand, and the two probes
// against real Unix sockets. Each row of Line() builds a StartFindings through Findings(), hands
// it to NoDesktopMessage() and looks for phrases in the result, so no display is touched. The
// probe tests set up a Listener, in a temporary folder or in the abstract namespace, and ask
// WaylandAnswer() or XDisplayAnswer() about it while it lives. Answer joins the two halves: a
// probe returns it and the findings hold it. Both types are declared to Qt's meta-type system so
// that they can be columns of test data.
Q_DECLARE_METATYPE(StartFindings)
Q_DECLARE_METATYPE(Answer)

class tst_NoDesktopMessage : public QObject
{
    Q_OBJECT

private slots:
    void Line_data();
    void Line();
    void WaylandAnswers_data();
    void WaylandAnswers();
    void XDisplayAnswers_data();
    void XDisplayAnswers();
};

namespace {

// The X answer comes first, then Wayland's; both have the same type, so swapping them would still
// compile. The defaults mean that nothing is named or missing and that the X library did say
// something.
StartFindings Findings(Answer X, Answer Wayland, const QByteArray &XDisplay = {}, const QByteArray &WaylandDisplay = {},
                       const QByteArrayList &Missing = {}, const QByteArray &XAuthority = {}, bool XLibrarySaid = true)
{
    StartFindings Found;
    Found.XLibrarySaid = XLibrarySaid;
    Found.X = X;
    Found.Wayland = Wayland;
    Found.XDisplay = XDisplay;
    Found.WaylandDisplay = WaylandDisplay;
    Found.Missing = Missing;
    Found.XAuthority = XAuthority;
    return Found;
}

// Has no full stop at its end, so a row passes whether or not more advice follows it.
const QByteArray ReachDesktop = "Start it from a desktop session, or set DISPLAY to a running X server";

// A socket that listens at Path until it is destroyed; a leading '@' puts
// it in the abstract namespace, where no file is made.
struct Listener
{
    explicit Listener(const QByteArray &Path)
    {
        // Zeroed, so the bytes after a short path are all null.
        sockaddr_un Address{};
        Address.sun_family = AF_UNIX;
        // Keeps at most one byte less than the array holds and ends it with a null, so Path has to
        // be shorter than sun_path.
        qstrncpy(Address.sun_path, Path.constData(), sizeof Address.sun_path);
        socklen_t Length = sizeof Address;
        if (Path.startsWith('@')) {
            Address.sun_path[0] = '\0';
            // In the abstract namespace every byte within the length belongs to the name, null
            // bytes too. The length therefore stops at the end of Path: "@ab" counts three bytes
            // after the offset of sun_path. With the whole structure's size the name would be
            // padded with nulls, and a client asking for the exact name would not find it.
            Length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(Path.size()));
        }
        Socket = socket(AF_UNIX, SOCK_STREAM, 0);
        // Nothing here calls accept(): the kernel completes a connection to a listening Unix
        // socket by itself and queues it, so a probe in this same thread does not block.
        if (Socket < 0 || bind(Socket, reinterpret_cast<const sockaddr *>(&Address), Length) != 0
            || listen(Socket, 1) != 0)
            qFatal("cannot listen at %s: %s", Path.constData(), strerror(errno));
    }
    // Closing ends the listening but leaves a path's socket file in place, which WaylandAnswers()
    // relies on for its dead socket.
    ~Listener() { close(Socket); }
    // A copy would close the same descriptor a second time.
    Listener(const Listener &) = delete;
    Listener &operator=(const Listener &) = delete;
    int Socket = -1;
};

// A display number no server has: no socket of that number, in the X11
// folder or the abstract namespace.
int DeadDisplay()
{
    // Chosen once and kept, so the rows that name the display and the test that listens on it use
    // the same number.
    static const int Dead = [] {
        int Number = int(getpid());
        QFile Sockets(QStringLiteral("/proc/net/unix"));
        // If the list cannot be read it counts as empty, and the folder alone decides.
        const QByteArray Listed = Sockets.open(QIODevice::ReadOnly) ? Sockets.readAll() : QByteArray();
        // The list writes an abstract name with a leading '@' and ends its line after it. Matching
        // the line's end as well keeps 12 from being taken for used because of a line ending in
        // X123.
        while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(Number))
               || Listed.contains("@/tmp/.X11-unix/X" + QByteArray::number(Number) + '\n'))
            ++Number;
        return Number;
    }();
    return Dead;
}

} // namespace

void tst_NoDesktopMessage::Line_data()
{
    // Tried lists the platforms, separated by semicolons; ChosenBy names the setting that chose
    // them and is empty if none did.
    QTest::addColumn<QByteArray>("Tried");
    QTest::addColumn<QByteArray>("ChosenBy");
    QTest::addColumn<StartFindings>("Found");
    QTest::addColumn<QByteArrayList>("Says"); // in this order, whatever the case
    QTest::addColumn<QByteArrayList>("KeepsLinesOf");

    QTest::newRow("no display, no runtime folder")
        << QByteArray("wayland;xcb") << QByteArray() << Findings(Answer::Unnamed, Answer::Unnamed)
        << QByteArrayList{"no Wayland compositor can be found (XDG_RUNTIME_DIR", ", and no X display is named (DISPLAY is not set). ", ReachDesktop}
        << QByteArrayList{};
    // With WAYLAND_DISPLAY not set, the line names the default socket, wayland-0.
    QTest::newRow("a display nothing answers")
        << QByteArray("xcb;wayland") << QByteArray() << Findings(Answer::Silent, Answer::Silent, ":5")
        << QByteArrayList{"the X display :5 named by DISPLAY does not answer, and no Wayland compositor answers at wayland-0 (WAYLAND_DISPLAY is not set). ", ReachDesktop}
        << QByteArrayList{};
    // The choice by QT_QPA_PLATFORM shows twice: at the start as "with QT_QPA_PLATFORM=xcb:", and
    // at the end in the advice to unset it.
    QTest::newRow("a display that refuses, XAUTHORITY elsewhere")
        << QByteArray("xcb") << QByteArray("QT_QPA_PLATFORM")
        << Findings(Answer::Answers, Answer::Silent, ":5", {}, {}, "/nowhere")
        << QByteArrayList{"with QT_QPA_PLATFORM=xcb: the X display :5 named by DISPLAY refuses the game", "authoriz",
                          "XAUTHORITY=/nowhere", "Start it as the user whose desktop it is, or set XAUTHORITY",
                          ", or unset QT_QPA_PLATFORM."}
        << QByteArrayList{"xcb"};
    QTest::newRow("a display that refuses, XAUTHORITY not set")
        << QByteArray("xcb;wayland") << QByteArray() << Findings(Answer::Answers, Answer::Silent, ":5")
        << QByteArrayList{"refuses the game", "~/.Xauthority, as XAUTHORITY is not set", "set XAUTHORITY", ReachDesktop}
        << QByteArrayList{"xcb"};
    // Differs from the row above only in XLibrarySaid: without a word from the X library the line
    // no longer speaks of a refusal, and no lines are kept.
    QTest::newRow("a display that answers and says nothing")
        << QByteArray("xcb;wayland") << QByteArray() << Findings(Answer::Answers, Answer::Silent, ":5", {}, {}, {}, false)
        << QByteArrayList{"the X display :5 named by DISPLAY answers, but Qt cannot open it (QT_DEBUG_PLUGINS=1 shows why)", ReachDesktop}
        << QByteArrayList{};
    // Unknown means the probe could not tell, so the line says only that the display cannot be
    // opened, and xcb's own lines are kept to say more.
    QTest::newRow("a display on another host")
        << QByteArray("xcb;wayland") << QByteArray() << Findings(Answer::Unknown, Answer::Silent, "far:0")
        << QByteArrayList{"the X display far:0 named by DISPLAY cannot be opened", ReachDesktop} << QByteArrayList{"xcb"};
    // The missing plugin is named as the cause even though a compositor answers, since Qt cannot
    // use the compositor without it.
    QTest::newRow("Wayland's plugin missing, a compositor answering")
        << QByteArray("wayland;xcb") << QByteArray() << Findings(Answer::Unnamed, Answer::Answers, {}, "w-1", {"wayland"})
        << QByteArrayList{"Qt's Wayland platform plugin is not installed, and no X display is named",
                          "Install the package qt6-wayland, or start it from a desktop session"}
        << QByteArrayList{};
    // An option is written with a space, not "=", and is left out rather than unset.
    QTest::newRow("Wayland chosen, its plugin missing")
        << QByteArray("wayland") << QByteArray("-platform") << Findings(Answer::Silent, Answer::Answers, ":5", "w-1", {"wayland"})
        << QByteArrayList{"with -platform wayland: Qt's Wayland platform plugin is not installed. Install the package qt6-wayland, or leave out -platform."}
        << QByteArrayList{};
    QTest::newRow("a compositor that answers but cannot be opened")
        << QByteArray("wayland;xcb") << QByteArray() << Findings(Answer::Unnamed, Answer::Answers, {}, "w-1")
        << QByteArrayList{"the Wayland compositor at w-1 named by WAYLAND_DISPLAY answers but cannot be opened", ReachDesktop}
        << QByteArrayList{"wayland"};
    QTest::newRow("a compositor named that does not answer")
        << QByteArray("wayland") << QByteArray("QT_QPA_PLATFORM") << Findings(Answer::Silent, Answer::Silent, ":5", "w-1")
        << QByteArrayList{"with QT_QPA_PLATFORM=wayland: no Wayland compositor answers at w-1 named by WAYLAND_DISPLAY. ", ReachDesktop}
        << QByteArrayList{};
    QTest::newRow("a platform Qt has no plugin for")
        << QByteArray("nonesuch") << QByteArray("QT_QPA_PLATFORM") << Findings(Answer::Silent, Answer::Silent, ":5", {}, {"nonesuch"})
        << QByteArrayList{"with QT_QPA_PLATFORM=nonesuch: Qt has no platform plugin \"nonesuch\". Choose xcb for an X display or wayland for a Wayland compositor, or unset QT_QPA_PLATFORM."}
        << QByteArrayList{};
    // Unlike "nonesuch" above, this platform is not among the missing ones, so the line says that
    // it does not start, and its own lines are kept.
    QTest::newRow("another platform that does not start")
        << QByteArray("eglfs") << QByteArray("-platform") << Findings(Answer::Silent, Answer::Silent, ":5")
        << QByteArrayList{"with -platform eglfs: the window system \"eglfs\" does not start here. Choose xcb", ", or leave out -platform."}
        << QByteArrayList{"eglfs"};
    // Options after the colon and the space after the semicolon are dropped, and wayland-egl
    // counts as Wayland, so the text is the same as for "xcb;wayland".
    QTest::newRow("options after the platform's name")
        << QByteArray("xcb:nograb; wayland-egl") << QByteArray("QT_QPA_PLATFORM") << Findings(Answer::Silent, Answer::Silent, ":5")
        << QByteArrayList{"the X display :5 named by DISPLAY does not answer, and no Wayland compositor answers at wayland-0"}
        << QByteArrayList{};
}

void tst_NoDesktopMessage::Line()
{
    QFETCH(QByteArray, Tried);
    QFETCH(QByteArray, ChosenBy);
    QFETCH(StartFindings, Found);
    QFETCH(QByteArrayList, Says);
    QFETCH(QByteArrayList, KeepsLinesOf);

    const NoDesktopLine Line = NoDesktopMessage("zelmarki", Tried, ChosenBy, Found);
    QVERIFY2(Line.Text.startsWith("zelmarki: cannot show its window"), Line.Text);
    QVERIFY2(Line.Text.endsWith('.') && !Line.Text.contains('\n'), Line.Text);
    // Without its first letter, so that it catches both "Reinstall" and "reinstall".
    QVERIFY2(!Line.Text.contains("einstall"), Line.Text);
    // The search for each phrase starts where the one before ended, so the phrases must come in
    // the listed order and may not overlap.
    qsizetype At = 0;
    for (const QByteArray &Part : Says) {
        // A position, which hides the fetched findings of the same name inside the loop. Lowering
        // the case keeps the length, so positions stay right from one turn to the next.
        const qsizetype Found = Line.Text.toLower().indexOf(Part.toLower(), At);
        QVERIFY2(Found >= 0, Line.Text + "\ndoes not say, where expected: " + Part);
        At = Found + Part.size();
    }
    QCOMPARE(Line.KeepsLinesOf, KeepsLinesOf);
}

void tst_NoDesktopMessage::WaylandAnswers_data()
{
    // A Display with a leading slash is a path inside the test's folder; RuntimeDir says whether
    // that folder is passed as the runtime folder.
    QTest::addColumn<QByteArray>("Display");
    QTest::addColumn<bool>("RuntimeDir");
    QTest::addColumn<QByteArray>("Socket");
    QTest::addColumn<Answer>("Expected");

    QTest::newRow("listening, by name") << QByteArray("listening") << true << QByteArray() << Answer::Answers;
    // A full path needs no runtime folder, while the plain name in the "no runtime folder" row
    // cannot be looked up without one.
    QTest::newRow("listening, by path") << QByteArray("/listening") << false << QByteArray() << Answer::Answers;
    // The socket file is there but nobody listens; in the next row there is no file at all. Both
    // count as silent.
    QTest::newRow("no such socket") << QByteArray("none") << true << QByteArray() << Answer::Silent;
    QTest::newRow("the default, none there") << QByteArray() << true << QByteArray() << Answer::Silent;
    QTest::newRow("no runtime folder") << QByteArray("listening") << false << QByteArray() << Answer::Unnamed;
    // A socket handed over takes precedence: the answer is unknown although the named one is
    // listening.
    QTest::newRow("a socket handed over") << QByteArray("listening") << true << QByteArray("3") << Answer::Unknown;
}

void tst_NoDesktopMessage::WaylandAnswers()
{
    QFETCH(QByteArray, Display);
    QFETCH(bool, RuntimeDir);
    QFETCH(QByteArray, Socket);
    QFETCH(Answer, Expected);

    const QTemporaryDir Folder;
    QVERIFY(Folder.isValid());
    const QByteArray Path = QFile::encodeName(Folder.path());
    // Declared after Folder, so it is closed before the folder and the socket files in it are
    // removed.
    const Listener Listening(Path + "/listening");
    // A socket no one listens at any more.
    { const Listener Closed(Path + "/none"); }
    const QByteArray Named = Display.startsWith('/') ? Path + Display : Display;
    QCOMPARE(WaylandAnswer(Named, RuntimeDir ? Path : QByteArray(), Socket), Expected);
}

void tst_NoDesktopMessage::XDisplayAnswers_data()
{
    QTest::addColumn<QByteArray>("Display");
    QTest::addColumn<bool>("Listening"); // in the abstract namespace alone, as a server in another /tmp
    QTest::addColumn<Answer>("Expected");

    const QByteArray Number = QByteArray::number(DeadDisplay());
    QTest::newRow("not set") << QByteArray() << false << Answer::Unnamed;
    QTest::newRow("a local display no server has") << ':' + Number << false << Answer::Silent;
    // The screen after the dot must not be taken as part of the display number, or the answer
    // would not be Silent.
    QTest::newRow("with a screen") << ':' + Number + ".1" << false << Answer::Silent;
    QTest::newRow("unix:") << "unix:" + Number << false << Answer::Silent;
    QTest::newRow("listening") << ':' + Number << true << Answer::Answers;
    // A local server does listen on this number, but the name points to another host, so it must
    // not be taken for the one that answers.
    QTest::newRow("on another host") << "far:" + Number << true << Answer::Unknown;
    QTest::newRow("not a number") << QByteArray(":x") << false << Answer::Unknown;
}

void tst_NoDesktopMessage::XDisplayAnswers()
{
    QFETCH(QByteArray, Display);
    QFETCH(bool, Listening);
    QFETCH(Answer, Expected);
    // Declared outside the condition so that the server is still listening when the probe runs.
    std::optional<Listener> Server;
    if (Listening)
        Server.emplace("@/tmp/.X11-unix/X" + QByteArray::number(DeadDisplay()));
    QCOMPARE(XDisplayAnswer(Display), Expected);
}

// Makes only a core application, so this test itself runs without a display.
QTEST_GUILESS_MAIN(tst_NoDesktopMessage)
#include "tst_NoDesktopMessage.moc"
