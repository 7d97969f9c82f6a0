// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "StartUpEnvironment.h"

#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void SetUnlessSet(const char *Name, const QByteArray &Value)
{
    if (!qEnvironmentVariableIsSet(Name))
        qputenv(Name, Value);
}

// Whether the session bus that libdbus finds without an address runs: a
// socket of the user's own at $XDG_RUNTIME_DIR/bus, tested as libdbus does.
bool UserBusRuns()
{
    const QByteArray RuntimeDir = qgetenv("XDG_RUNTIME_DIR");
    struct stat Bus;
    return !RuntimeDir.isEmpty() && lstat((RuntimeDir + "/bus").constData(), &Bus) == 0 && Bus.st_uid == getuid()
        && S_ISSOCK(Bus.st_mode);
}

} // namespace

QByteArray PlatformOrder(const QByteArray &Chosen, const QByteArray &XDisplay)
{
    if (!Chosen.isEmpty())
        return Chosen;
    // Qt tries the names in turn and takes the first that connects.
    return XDisplay.isEmpty() ? QByteArrayLiteral("wayland;xcb") : QByteArrayLiteral("xcb;wayland");
}

void SetStartUpDefaults()
{
    qputenv("QT_QPA_PLATFORM", PlatformOrder(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY")));
    // Nothing in the game takes typed text (the time field is read-only):
    // an input method would be loaded and kept connected for nothing.
    SetUnlessSet("QT_IM_MODULE", "none");
    // Repaints over the X socket instead of shared memory: this spares the
    // round trip after every paint that woke two threads at each tick.
    SetUnlessSet("QT_XCB_NO_MITSHM", "1");
    // With no session bus, libdbus would start one on the X display for
    // Qt's accessibility bridge (dbus-launch): up to 3 s before the window
    // shows, and a daemon that outlives the game. An address of no known
    // kind fails at once; a screen reader has no bus to reach there anyway.
    if (!UserBusRuns())
        SetUnlessSet("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
