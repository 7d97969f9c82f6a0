// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

class QWindow;

// Asks an X11 window manager to take Window out of its vertical and
// horizontal maximized states. Qt knows only the two together as
// maximized: a window maximized one way alone it reports as normal, and
// fluxbox holds such a window at its stretched size against any request for
// another. Nothing happens on other platforms.
void LeaveMaximizedStates(QWindow *Window);
