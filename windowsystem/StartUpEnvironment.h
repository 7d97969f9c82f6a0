// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

// The environment Qt starts with: which windowing system the game asks for,
// and the few defaults it gives Qt. A setting the user made is kept.

#include <QByteArray>

// The value for QT_QPA_PLATFORM: the user's own choice when there is one;
// otherwise X11 first, where the window can stand where it was placed and
// the About window can follow a minimize, with native Wayland as the
// fallback. With no X display named, Wayland is tried first, so that a
// Wayland-only desktop starts without a failed X connection.
QByteArray PlatformOrder(const QByteArray &Chosen, const QByteArray &XDisplay);

// Sets the game's defaults in the environment, each only where the user has
// not set it; a session bus address that fails at once only where libdbus
// would hold the start for a bus that cannot work. Call it before the
// application object exists; a -platform argument still wins.
void SetStartUpDefaults();
