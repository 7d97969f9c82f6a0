// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

// The environment Qt starts with: which windowing system the game asks for,
// and the few defaults it gives Qt. A setting the user made is kept.

#include <QByteArray>

// The value for QT_QPA_PLATFORM: the user's own choice when there is one;
// otherwise native Wayland first in a Wayland session (a Wayland display
// named, or the session says it is one), as the desktop's own programs do:
// through Xwayland the desktop enlarges an X11 window at 150 % or 200 % and
// blurs it. Elsewhere X11 first, where the window can stand where it was
// placed, and with no X display named Wayland first, so that a Wayland-only
// desktop starts without a failed X connection.
QByteArray PlatformOrder(const QByteArray &Chosen, const QByteArray &XDisplay, const QByteArray &WaylandDisplay,
                         const QByteArray &SessionType);

// Sets the game's defaults in the environment, each only where the user has
// not set it; a session bus address that fails at once only where libdbus
// would hold the start for a bus that cannot work. Call it before the
// application object exists; a -platform argument still wins.
void SetStartUpDefaults();
