// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

// Where the game's windows stand on the desktop's screens: the rules are
// plain functions of rectangles; the screen look-ups name the screen a
// place or a window is on.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;
class QWindow;

// Where a window whose frame has the size Frame stands on a screen whose
// usable area is Screen: at Wanted when the whole frame fits there, otherwise
// moved the least that makes it fit. A frame larger than the screen keeps its
// top-left corner, title bar and menu, on the screen.
QPoint FittedPlace(const QRect &Screen, const QSize &Frame, const QPoint &Wanted);

// Where a window whose frame has the size Frame first appears on Screen:
// centred, but never left of or above the screen's top-left corner.
QPoint CentredPlace(const QRect &Screen, const QSize &Frame);

// Where a frame that last stood at Last stands again on screens whose usable
// areas are Screens, which may have changed meanwhile: where it was while it
// stands whole on them, otherwise fitted onto the one that holds the most of
// it; nothing when no part of it is on any.
std::optional<QPoint> RefittedPlace(const QList<QRect> &Screens, const QRect &Last);

// The usable areas of the screens connected now, the primary one first.
QList<QRect> UsableAreas();

// The usable area of the screen under Place, else of the primary screen;
// a null rectangle while no screen is connected at all.
QRect UsableAreaUnder(const QPoint &Place);

// The whole area of the screen Window is on, else of the primary screen;
// a null rectangle while no screen is connected at all.
QRect ScreenAreaOf(const QWidget *Window);

// Moves a shown window so that its frame stands at Place. Asked by the place
// of the client area, which managers read alike: a request by the frame's
// place is read as the frame's by some (metacity, openbox) and as the client
// area's by others (i3).
void MoveFrameTo(QWindow *Window, const QPoint &Place);
