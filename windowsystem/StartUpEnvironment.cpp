// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "StartUpEnvironment.h"

#include <QFile>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdlib>
#include <pwd.h>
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

// The folder libdbus's helper (dbus-launch) takes for the user's home: HOME
// as it stands, even empty, or else the user database's.
bool HelperHome(QByteArray &Home)
{
    if (qEnvironmentVariableIsSet("HOME")) {
        Home = qgetenv("HOME");
        return true;
    }
    const passwd *User = getpwuid(getuid());
    if (User == nullptr)
        return false;
    Home = User->pw_dir;
    return true;
}

// Whether the helper could record a bus it starts: it writes the address in
// ~/.dbus/session-bus, making the two folders where they are missing. Where
// it cannot, it stops that bus again and answers 3 s later with the dead
// bus's address.
bool HelperCanRecordBus()
{
    QByteArray Home;
    if (!HelperHome(Home))
        return false;
    // The deepest of the three that exists decides; "/." makes an empty HOME
    // the root folder, as the helper's "" + "/.dbus" does.
    for (const QByteArray &Folder : {Home + "/.dbus/session-bus", Home + "/.dbus", Home + "/."}) {
        struct stat Found;
        if (stat(Folder.constData(), &Found) == 0)
            return S_ISDIR(Found.st_mode) && access(Folder.constData(), W_OK | X_OK) == 0;
    }
    return false;
}

// The machine's id as libdbus reads it, which names the display's bus.
QByteArray MachineId()
{
    for (const char *Name : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        QFile Id(QString::fromLatin1(Name));
        if (Id.open(QIODevice::ReadOnly)) {
            const QByteArray Read = Id.readAll().trimmed();
            if (Read.size() == 32)
                return Read;
        }
    }
    return {};
}

// Whether a bus was started for the X display: the helper records it as the
// owner of a selection named for the user and the machine, and answers with
// it at once. Only asked where the helper cannot record a bus of its own.
bool DisplayHasBus()
{
    const passwd *User = getpwuid(getuid());
    const QByteArray Machine = MachineId();
    if (User == nullptr || Machine.isEmpty())
        return false;
    const QByteArray Selection = "_DBUS_SESSION_BUS_SELECTION_" + QByteArray(User->pw_name) + '_' + Machine;
    xcb_connection_t *Display = xcb_connect(nullptr, nullptr);
    bool Owned = false;
    if (xcb_connection_has_error(Display) == 0) {
        // Only if the name exists: a question leaves no name on the server.
        xcb_intern_atom_reply_t *Name = xcb_intern_atom_reply(
            Display, xcb_intern_atom(Display, 1, Selection.size(), Selection.constData()), nullptr);
        if (Name != nullptr && Name->atom != XCB_ATOM_NONE) {
            xcb_get_selection_owner_reply_t *Owner =
                xcb_get_selection_owner_reply(Display, xcb_get_selection_owner(Display, Name->atom), nullptr);
            Owned = Owner != nullptr && Owner->owner != XCB_WINDOW_NONE;
            free(Owner);
        }
        free(Name);
    }
    xcb_disconnect(Display);
    return Owned;
}

} // namespace

QByteArray PlatformOrder(const QByteArray &Chosen, const QByteArray &XDisplay, const QByteArray &WaylandDisplay,
                         const QByteArray &SessionType)
{
    if (!Chosen.isEmpty())
        return Chosen;
    // Qt tries the names in turn and takes the first that connects.
    const bool WaylandSession = !WaylandDisplay.isEmpty() || SessionType == "wayland";
    return WaylandSession || XDisplay.isEmpty() ? QByteArrayLiteral("wayland;xcb") : QByteArrayLiteral("xcb;wayland");
}

void SetStartUpDefaults()
{
    qputenv("QT_QPA_PLATFORM", PlatformOrder(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"),
                                             qgetenv("XDG_SESSION_TYPE")));
    // Nothing in the game takes typed text (the time field is read-only):
    // an input method would be loaded and kept connected for nothing.
    SetUnlessSet("QT_IM_MODULE", "none");
    // Repaints over the X socket instead of shared memory: this spares the
    // round trip after every paint that woke two threads at each tick.
    SetUnlessSet("QT_XCB_NO_MITSHM", "1");
    // With no session bus named and none at $XDG_RUNTIME_DIR/bus, libdbus
    // asks its helper for the X display's bus: the one recorded there, or a
    // new one that the display's later programs share and that ends with
    // the display. The game lets it, as a plain Qt window does: a screen
    // reader started after the game reaches it only there, and only the
    // first start on a display waits for a new bus (10 to 120 ms measured).
    // Where the helper could not record a new bus, it would hold the start
    // 3 s for a dead one: an address of no known kind fails at once instead.
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") && !UserBusRuns() && !qEnvironmentVariableIsEmpty("DISPLAY")
        && !HelperCanRecordBus() && !DisplayHasBus())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
