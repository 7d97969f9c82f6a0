// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "NoDesktopMessage.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool IsWayland(const QByteArray &Platform)
{
    return Platform.startsWith("wayland");
}

bool IsDesktop(const QByteArray &Platform)
{
    return Platform == "xcb" || IsWayland(Platform);
}

// Why one platform did not start, and what helps.
struct Failure
{
    QByteArray Text;
    QByteArray Advice; // empty where the general advice to reach a desktop is the one
    bool KeepsLibraryLines = false;
};

Failure XFailure(const StartFindings &Found)
{
    const QByteArray Named = "the X display " + Found.XDisplay + " named by DISPLAY";
    switch (Found.X) {
    case Answer::Unnamed:
        return {"no X display is named (DISPLAY is not set)", {}, false};
    case Answer::Silent:
        return {Named + " does not answer", {}, false};
    case Answer::Answers:
        // A server that answers and lets Qt in fails it in no way the game
        // can tell; Qt's own lines say how.
        if (!Found.XLibrarySaid)
            return {Named + " answers, but Qt cannot open it (QT_DEBUG_PLUGINS=1 shows why)", {}, false};
        // An X server refuses a client at the start of the connection for
        // want of authorization; its own reason, which the X library
        // writes, says so exactly and stands above.
        return {Named + " refuses the game (an X server lets in only the clients it authorizes; the game's "
                        "authorization is read from "
                    + (Found.XAuthority.isEmpty() ? QByteArrayLiteral("~/.Xauthority, as XAUTHORITY is not set)")
                                                  : "XAUTHORITY=" + Found.XAuthority + ')'),
                "start it as the user whose desktop it is, or set XAUTHORITY to that user's authority file", true};
    case Answer::Unknown:
        break;
    }
    return {Named + " cannot be opened", {}, true};
}

Failure WaylandFailure(const StartFindings &Found)
{
    const QByteArray Named = Found.WaylandDisplay.isEmpty()
        ? QByteArrayLiteral("wayland-0 (WAYLAND_DISPLAY is not set)")
        : Found.WaylandDisplay + " named by WAYLAND_DISPLAY";
    switch (Found.Wayland) {
    case Answer::Unnamed:
        return {"no Wayland compositor can be found (XDG_RUNTIME_DIR, the folder of its socket, is not set)", {}, false};
    case Answer::Silent:
        return {"no Wayland compositor answers at " + Named, {}, false};
    case Answer::Answers:
        return {"the Wayland compositor at " + Named + " answers but cannot be opened", {}, true};
    case Answer::Unknown:
        break;
    }
    return {"the Wayland compositor at " + Named + " cannot be opened", {}, true};
}

Failure PlatformFailure(const QByteArray &Platform, const StartFindings &Found)
{
    if (Found.Missing.contains(Platform))
        return IsWayland(Platform)
            // Debian's name, where the game is packaged: Qt's Wayland
            // platform is a package of its own there.
            ? Failure{"Qt's Wayland platform plugin is not installed", "install the package qt6-wayland", false}
            : Failure{"Qt has no platform plugin \"" + Platform + "\"", {}, false};
    if (Platform == "xcb")
        return XFailure(Found);
    if (IsWayland(Platform))
        return WaylandFailure(Found);
    return {"the window system \"" + Platform + "\" does not start here", {}, true};
}

// Whether something accepts a connection on the local socket at Path; a
// leading '@' names one in the abstract namespace.
bool Listens(const QByteArray &Path)
{
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    if (Path.isEmpty() || size_t(Path.size()) >= sizeof Address.sun_path)
        return false;
    std::memcpy(Address.sun_path, Path.constData(), size_t(Path.size()));
    socklen_t Length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(Path.size()));
    if (Path.startsWith('@'))
        Address.sun_path[0] = '\0';
    else
        Length += 1; // the terminating zero
    const int Socket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (Socket < 0)
        return false;
    const bool Connected = ::connect(Socket, reinterpret_cast<const sockaddr *>(&Address), Length) == 0;
    close(Socket);
    return Connected;
}

} // namespace

NoDesktopLine NoDesktopMessage(const QByteArray &Program, const QByteArray &Tried, const QByteArray &ChosenBy,
                               const StartFindings &Found)
{
    QByteArrayList Failures;
    QByteArrayList Advice;
    QByteArrayList KeepsLinesOf;
    bool ReachDesktop = false; // whether the general advice to reach a desktop helps
    bool Desktops = false; // whether X11 or Wayland was among those tried
    for (const QByteArray &Entry : Tried.split(';'))
        // A platform may carry options after a colon ("xcb:..."); its name is before it.
        if (const QByteArray Platform = Entry.split(':').first().trimmed(); !Platform.isEmpty()) {
            const Failure Failed = PlatformFailure(Platform, Found);
            Failures << Failed.Text;
            if (!Failed.Advice.isEmpty() && !Advice.contains(Failed.Advice))
                Advice << Failed.Advice;
            if (Failed.KeepsLibraryLines)
                KeepsLinesOf << Platform;
            Desktops = Desktops || IsDesktop(Platform);
            ReachDesktop = ReachDesktop || (IsDesktop(Platform) && Failed.Advice.isEmpty());
        }
    if (ReachDesktop || Advice.isEmpty())
        Advice << (Desktops ? QByteArrayLiteral("start it from a desktop session, or set DISPLAY to a running X server "
                                                "(such as :0) or WAYLAND_DISPLAY to a running Wayland compositor")
                            : QByteArrayLiteral("choose xcb for an X display or wayland for a Wayland compositor"));

    QByteArray Line = Program + ": cannot show its window";
    if (ChosenBy == "-platform")
        Line += " with -platform " + Tried;
    else if (!ChosenBy.isEmpty())
        Line += " with " + ChosenBy + '=' + Tried;
    QByteArray Help = Advice.join(", or ");
    Help[0] = char(QChar::toUpper(Help[0]));
    Line += ": " + Failures.join(", and ") + ". " + Help;
    if (ChosenBy == "-platform")
        Line += ", or leave out -platform";
    else if (!ChosenBy.isEmpty())
        Line += ", or unset " + ChosenBy;
    return {Line + '.', KeepsLinesOf};
}

Answer XDisplayAnswer(const QByteArray &Display)
{
    if (Display.isEmpty())
        return Answer::Unnamed;
    // ":N", ":N.S" or "unix:N" is a local display, at the socket of the
    // X11 folder, or at the same name in the abstract namespace, which the
    // X library tries first. On another host, the game does not look.
    const qsizetype Colon = Display.lastIndexOf(':');
    if (Colon < 0 || (Colon > 0 && Display.left(Colon) != "unix"))
        return Answer::Unknown;
    const QByteArray Number = Display.mid(Colon + 1).split('.').first();
    bool IsNumber = false;
    Number.toUInt(&IsNumber);
    if (!IsNumber)
        return Answer::Unknown;
    const QByteArray Socket = "/tmp/.X11-unix/X" + Number;
    return Listens('@' + Socket) || Listens(Socket) ? Answer::Answers : Answer::Silent;
}

Answer WaylandAnswer(const QByteArray &Display, const QByteArray &RuntimeDir, const QByteArray &Socket)
{
    if (!Socket.isEmpty())
        return Answer::Unknown;
    // Where Wayland's client library looks: a name is in the runtime
    // folder, a path stands for itself.
    const QByteArray Name = Display.isEmpty() ? QByteArrayLiteral("wayland-0") : Display;
    if (Name.startsWith('/'))
        return Listens(Name) ? Answer::Answers : Answer::Silent;
    if (RuntimeDir.isEmpty())
        return Answer::Unnamed;
    return Listens(RuntimeDir + '/' + Name) ? Answer::Answers : Answer::Silent;
}
