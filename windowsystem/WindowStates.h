// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// For a fixed-size window not shown yet, standing at its designed place:
// fits it onto the screen under that place (again once its frame is known),
// and keeps it in its normal state, at its size and place, as a window
// manager may maximize it or put it full screen against its size hints, or
// leave it at the full screen's size when the state is gone; and whole on
// the screens when they change (WholeOnScreens).
void KeepNormalAndOnScreen(QWidget *Window);
