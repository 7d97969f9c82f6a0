// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QMenuBar;

// Runs Show, a menu command's step that brings a window to the front, after
// the menu bar has handed the keyboard focus back when the command was
// chosen from the keyboard, and at once when it was clicked. Qt 6.4's
// Wayland client (Debian 12; the clients of 6.8 and 6.11 ask only when told
// to) asks the compositor to activate the focus window whenever the focus
// moves, with the serial of the key that chose the command; mutter honours
// the last such request, so the hand-back would put the main window in front
// of the window just shown. Show runs through the error boundary either way.
void RunAfterMenuBar(QMenuBar *Bar, std::function<void()> Show);
