// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

// What the game has to know of the desktop it runs on, kept out of the
// forms: which windowing system to use, how its colours read, where its
// windows may stand and which window states it refuses.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Platform and look.

// Window states and placement.

// Where a window whose frame has the size Frame stands on a screen whose
// usable area is Screen: at Wanted when the whole frame fits there, otherwise
// moved the least that makes it fit. A frame larger than the screen keeps its
// top-left corner, title bar and menu, on the screen.
QPoint FittedPlace(const QRect &Screen, const QSize &Frame, const QPoint &Wanted);

// For a fixed-size window not shown yet, standing at its designed place:
// fits it onto the screen under that place (again once its frame is known),
// and keeps it in its normal state, as a window manager may maximize it or
// put it full screen against its size hints.
void KeepNormalAndOnScreen(QWidget *Window);
