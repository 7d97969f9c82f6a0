// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "NoDesktopWatch.h"

#include "NoDesktopMessage.h"

#include <QString>
#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// What the watch knows while the application object is made. The message
// handler is a plain function, so this is the one watch's state.
struct
{
    QByteArray Program;
    QByteArray PlatformArgument; // the user's -platform, the last one given
    bool PlatformFromEnvironment = false;
    QtMessageHandler Previous = nullptr;
    int Stderr = -1; // the user's stderr while lines are held
    int Held = -1;
    // Where Qt's own lines stand among the held bytes, so that the
    // libraries' lines can be told from them.
    std::vector<std::pair<off_t, off_t>> QtLines;
    QByteArrayList Missing;
    // Each platform Qt tried, and where Qt's verdict on it begins among
    // the held bytes: the libraries' lines before it, and after the one
    // before, were written while it was tried.
    std::vector<std::pair<QByteArray, off_t>> Attempts;
    // The keeper: a process that shows what was held if the game dies
    // while holding it. A byte written to Alive lets it go quietly; the
    // pipe closing without one, as it does when the game dies however it
    // dies, makes it show the held bytes.
    pid_t Keeper = -1;
    int Alive = -1;
} Watch;

// Copies all that Held holds to To, with only calls that are safe in the
// keeper after fork.
void CopyHeld(int Held, int To)
{
    char Bytes[4096];
    off_t At = 0;
    for (ssize_t Read; (Read = pread(Held, Bytes, sizeof Bytes, At)) > 0; At += Read)
        for (ssize_t Written = 0; Written < Read;) {
            const ssize_t Now = write(To, Bytes + Written, size_t(Read - Written));
            if (Now < 0 && errno == EINTR)
                continue;
            if (Now <= 0)
                return;
            Written += Now;
        }
}

// A process of its own, since nothing of the game runs after a crash. It
// ignores the signals a terminal or a session sends to the whole group, so
// that it outlives the game long enough to show what the game held.
void StartKeeper()
{
    int Alive[2];
    if (pipe2(Alive, O_CLOEXEC) != 0)
        return;
    const pid_t Keeper = fork();
    if (Keeper == 0) {
        close(Alive[1]);
        for (const int Signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP})
            signal(Signal, SIG_IGN);
        // Nothing of the caller's is kept open by the keeper but stderr.
        close(STDIN_FILENO);
        close(STDOUT_FILENO);
        char Byte;
        ssize_t Read;
        while ((Read = read(Alive[0], &Byte, 1)) < 0 && errno == EINTR) {
        }
        if (Read == 0)
            CopyHeld(Watch.Held, Watch.Stderr);
        _exit(0);
    }
    close(Alive[0]);
    if (Keeper < 0) {
        close(Alive[1]);
        return;
    }
    Watch.Keeper = Keeper;
    Watch.Alive = Alive[1];
}

void StopKeeper()
{
    if (Watch.Keeper < 0)
        return;
    const char Byte = 0;
    while (write(Watch.Alive, &Byte, 1) < 0 && errno == EINTR) {
    }
    close(Watch.Alive);
    while (waitpid(Watch.Keeper, nullptr, 0) < 0 && errno == EINTR) {
    }
    Watch.Keeper = Watch.Alive = -1;
}

// The lines the libraries wrote among those held, all but Qt's own, while
// one of Platforms was tried; or all of them, where Qt named no platform
// it tried. Empty lines are left out.
QByteArray LibraryLines(const QByteArrayList &Platforms)
{
    QByteArray Held;
    char Bytes[4096];
    for (ssize_t Read; (Read = pread(Watch.Held, Bytes, sizeof Bytes, Held.size())) > 0;)
        Held.append(Bytes, Read);
    QByteArray Lines;
    off_t From = 0;
    auto Keep = [&](off_t To) {
        QByteArray Part;
        for (off_t Offset = From; Offset < To && Offset < Held.size(); ++Offset) {
            bool FromQt = false;
            for (const auto &[Begin, End] : Watch.QtLines)
                FromQt = FromQt || (Offset >= Begin && Offset < End);
            if (!FromQt)
                Part += Held.at(qsizetype(Offset));
        }
        for (const QByteArray &Line : Part.split('\n'))
            if (!Line.trimmed().isEmpty())
                Lines += Line + '\n';
    };
    for (const auto &[Platform, Verdict] : Watch.Attempts) {
        if (Platforms.contains(Platform))
            Keep(Verdict);
        From = Verdict;
    }
    if (Watch.Attempts.empty())
        Keep(Held.size());
    return Lines;
}

// Gives stderr back; Show copies what was held there onto it.
void GiveBackStderr(bool Show)
{
    if (Watch.Stderr < 0)
        return;
    std::fflush(stderr);
    dup2(Watch.Stderr, STDERR_FILENO);
    if (Show)
        CopyHeld(Watch.Held, STDERR_FILENO);
    StopKeeper();
    close(Watch.Held);
    close(Watch.Stderr);
    Watch.Stderr = Watch.Held = -1;
}

// The platform named in quotes after Lead in Text, as in Qt's plugin
// loader's 'Could not find the Qt platform plugin "wayland" in ""': the one
// part of Qt's wording the game reads, unchanged across Qt 6. Empty where
// Text is not that.
QByteArray PluginNamed(const QString &Text, QLatin1String Lead)
{
    if (const qsizetype At = Text.indexOf(Lead); At >= 0) {
        const qsizetype Begin = At + Lead.size();
        if (const qsizetype End = Text.indexOf(u'"', Begin); End > Begin)
            return Text.mid(Begin, End - Begin).toUtf8();
    }
    return {};
}

[[noreturn]] void SayNoDesktop()
{
    const QByteArray ChosenBy = !Watch.PlatformArgument.isEmpty() ? QByteArrayLiteral("-platform")
        : Watch.PlatformFromEnvironment                         ? QByteArrayLiteral("QT_QPA_PLATFORM")
                                                                : QByteArray();
    const QByteArray Tried = Watch.PlatformArgument.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : Watch.PlatformArgument;
    StartFindings Found;
    Found.XDisplay = qgetenv("DISPLAY");
    Found.WaylandDisplay = qgetenv("WAYLAND_DISPLAY");
    Found.XAuthority = qgetenv("XAUTHORITY");
    Found.X = XDisplayAnswer(Found.XDisplay);
    Found.Wayland = WaylandAnswer(Found.WaylandDisplay, qgetenv("XDG_RUNTIME_DIR"), qgetenv("WAYLAND_SOCKET"));
    Found.Missing = Watch.Missing;
    // Unheld, the libraries' lines stand above as they came.
    Found.XLibrarySaid = Watch.Held < 0 || !LibraryLines({"xcb"}).isEmpty();
    const NoDesktopLine Line = NoDesktopMessage(Watch.Program, Tried, ChosenBy, Found);
    const QByteArray LibrarySaid = Watch.Held >= 0 && !Line.KeepsLinesOf.isEmpty() ? LibraryLines(Line.KeepsLinesOf)
                                                                                   : QByteArray();
    GiveBackStderr(false);
    std::fputs(LibrarySaid.constData(), stderr);
    std::fputs(Line.Text.constData(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    // Nothing is torn down: the half-made application object and Qt's
    // globals could fail in their destructors.
    _exit(1);
}

void WatchMessages(QtMsgType Type, const QMessageLogContext &Context, const QString &Text)
{
    // Qt says so of each platform it tried and could not start.
    const QByteArray Missing = PluginNamed(Text, QLatin1String("Could not find the Qt platform plugin \""));
    const QByteArray Failed = PluginNamed(Text, QLatin1String("Could not load the Qt platform plugin \""));
    if (!Missing.isEmpty())
        Watch.Missing << Missing;
    if (const QByteArray Tried = Missing + Failed; !Tried.isEmpty() && Watch.Held >= 0)
        Watch.Attempts.emplace_back(Tried, lseek(Watch.Held, 0, SEEK_END));
    // Qt ends with this fatal error when no platform it tried could start.
    // It aborts once the handler returns, and unwinding through the
    // application's constructor is not supported, so the game ends here.
    if (Type == QtFatalMsg && Text.contains(QLatin1String("no Qt platform plugin could be initialized")))
        SayNoDesktop();
    if (Type == QtFatalMsg)
        GiveBackStderr(true);
    if (Watch.Held < 0) {
        Watch.Previous(Type, Context, Text);
        return;
    }
    std::fflush(stderr);
    const off_t Begin = lseek(Watch.Held, 0, SEEK_END);
    Watch.Previous(Type, Context, Text);
    std::fflush(stderr);
    Watch.QtLines.emplace_back(Begin, lseek(Watch.Held, 0, SEEK_END));
}

// Whether the user asked Qt or Wayland's library for diagnostics, which
// then show as for any program.
bool DiagnosticsAsked()
{
    for (const char *Name : {"QT_DEBUG_PLUGINS", "QT_LOGGING_RULES", "QT_LOGGING_CONF", "WAYLAND_DEBUG"})
        if (!qEnvironmentVariableIsEmpty(Name))
            return true;
    return false;
}

} // namespace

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
    Watch.Previous = qInstallMessageHandler(WatchMessages);
    if (DiagnosticsAsked())
        return;

    // The libraries behind the platforms (the X library and Wayland's
    // among them) write to stderr directly, so stderr itself is held, in
    // memory. Without a place to hold it, the lines simply show.
    const int Held = memfd_create("zelmarki-start", MFD_CLOEXEC);
    const int Stderr = Held >= 0 ? fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0) : -1;
    if (Stderr >= 0 && dup2(Held, STDERR_FILENO) >= 0) {
        Watch.Held = Held;
        Watch.Stderr = Stderr;
        StartKeeper();
    } else {
        if (Stderr >= 0)
            close(Stderr);
        if (Held >= 0)
            close(Held);
    }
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
