// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "NoDesktop.h"

#include <QByteArrayList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

QByteArray TriedOne(const QByteArray &Platform, const QByteArray &XDisplay, const QByteArray &WaylandDisplay)
{
    if (Platform == "xcb")
        return XDisplay.isEmpty() ? QByteArrayLiteral("no X display is named (DISPLAY is not set)")
                                  : "the X display " + XDisplay + " named by DISPLAY does not answer";
    if (Platform.startsWith("wayland"))
        return WaylandDisplay.isEmpty()
            ? QByteArrayLiteral("no Wayland compositor answers at wayland-0 (WAYLAND_DISPLAY is not set)")
            : "no Wayland compositor answers at " + WaylandDisplay + " named by WAYLAND_DISPLAY";
    return "the window system \"" + Platform + "\" does not start here";
}

// What the watch knows while the application object is made. The message
// handler is a plain function, so this is the one watch's state.
struct
{
    QByteArray Program;
    QByteArray PlatformArgument; // the user's -platform, the last one given
    bool PlatformFromEnvironment = false;
    QtMessageHandler Previous = nullptr;
    int Stderr = -1; // the user's stderr while Qt's lines are held
    int Held = -1;
} Watch;

// Gives stderr back; Show copies what was held there onto it.
void GiveBackStderr(bool Show)
{
    if (Watch.Stderr < 0)
        return;
    std::fflush(stderr);
    dup2(Watch.Stderr, STDERR_FILENO);
    if (Show && lseek(Watch.Held, 0, SEEK_SET) == 0) {
        char Bytes[4096];
        for (ssize_t Read; (Read = read(Watch.Held, Bytes, sizeof Bytes)) > 0;)
            if (write(STDERR_FILENO, Bytes, size_t(Read)) != Read)
                break;
    }
    close(Watch.Held);
    close(Watch.Stderr);
    Watch.Stderr = Watch.Held = -1;
}

void WatchMessages(QtMsgType Type, const QMessageLogContext &Context, const QString &Text)
{
    // Qt ends with this fatal error when no platform it tried could start.
    // It aborts once the handler returns, and unwinding through the
    // application's constructor is not supported, so the game ends here.
    if (Type == QtFatalMsg && Text.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
        GiveBackStderr(false);
        const QByteArray ChosenBy = !Watch.PlatformArgument.isEmpty() ? QByteArrayLiteral("-platform")
            : Watch.PlatformFromEnvironment                         ? QByteArrayLiteral("QT_QPA_PLATFORM")
                                                                    : QByteArray();
        const QByteArray Tried = Watch.PlatformArgument.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : Watch.PlatformArgument;
        const QByteArray Line = NoDesktopMessage(Watch.Program, Tried, ChosenBy, qgetenv("DISPLAY"),
                                                 qgetenv("WAYLAND_DISPLAY"));
        std::fputs(Line.constData(), stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
        // Nothing is torn down: the half-made application object and Qt's
        // globals could fail in their destructors.
        _exit(1);
    }
    if (Type == QtFatalMsg)
        GiveBackStderr(true);
    Watch.Previous(Type, Context, Text);
}

} // namespace

QByteArray NoDesktopMessage(const QByteArray &Program, const QByteArray &Tried, const QByteArray &ChosenBy,
                            const QByteArray &XDisplay, const QByteArray &WaylandDisplay)
{
    QByteArrayList Failures;
    bool Desktops = false; // whether X11 or Wayland was among them
    for (const QByteArray &Entry : Tried.split(';'))
        // A platform may carry options after a colon ("xcb:..."); its name is before it.
        if (const QByteArray Platform = Entry.split(':').first().trimmed(); !Platform.isEmpty()) {
            Failures << TriedOne(Platform, XDisplay, WaylandDisplay);
            Desktops = Desktops || Platform == "xcb" || Platform.startsWith("wayland");
        }

    QByteArray Line = Program + ": cannot show its window";
    if (ChosenBy == "-platform")
        Line += " with -platform " + Tried;
    else if (!ChosenBy.isEmpty())
        Line += " with " + ChosenBy + '=' + Tried;
    Line += ": " + Failures.join(", and ") + ". ";
    Line += Desktops ? "Start it from a desktop session, or set DISPLAY to a running X server (such as :0) or "
                       "WAYLAND_DISPLAY to a running Wayland compositor"
                     : "Choose xcb for an X display or wayland for a Wayland compositor";
    if (ChosenBy == "-platform")
        Line += ", or leave out -platform";
    else if (!ChosenBy.isEmpty())
        Line += ", or unset " + ChosenBy;
    return Line + '.';
}

NoDesktopWatch::NoDesktopWatch(int argc, char **argv)
{
    const QByteArray Path = argc > 0 ? QByteArray(argv[0]) : QByteArray();
    Watch.Program = Path.mid(Path.lastIndexOf('/') + 1);
    if (Watch.Program.isEmpty())
        Watch.Program = "zelmarki";
    // Read as Qt reads its arguments: one or two dashes, the value next.
    for (int Index = 1; Index + 1 < argc; ++Index)
        if (const QByteArray Argument = argv[Index]; Argument == "-platform" || Argument == "--platform")
            Watch.PlatformArgument = argv[++Index];
    Watch.PlatformFromEnvironment = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");

    // The libraries behind the platforms (Wayland's client library among
    // them) write to stderr directly, so stderr itself is held, in memory.
    // Without a place to hold it, the lines simply show.
    const int Held = memfd_create("zelmarki-start", MFD_CLOEXEC);
    const int Stderr = Held >= 0 ? fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0) : -1;
    if (Stderr >= 0 && dup2(Held, STDERR_FILENO) >= 0) {
        Watch.Held = Held;
        Watch.Stderr = Stderr;
    } else {
        if (Stderr >= 0)
            close(Stderr);
        if (Held >= 0)
            close(Held);
    }
    Watch.Previous = qInstallMessageHandler(WatchMessages);
}

NoDesktopWatch::~NoDesktopWatch()
{
    Started();
}

void NoDesktopWatch::Started()
{
    if (!Watch.Previous)
        return;
    qInstallMessageHandler(Watch.Previous);
    Watch.Previous = nullptr;
    GiveBackStderr(true);
}
