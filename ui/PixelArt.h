// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// The game's pictures are drawn pixel by pixel, 32 x 32. On a denser screen
// each device pixel takes the colour of exactly one picture pixel, never a
// blend of neighbours, as smooth scaling would give: that blurs the digits
// into grey. At a whole zoom each picture pixel becomes a square of whole
// device pixels; between whole zooms the picture keeps the size the layout
// gave it, its pixels one device pixel wider here and there (at 150 % they
// alternate one and two), rather than shrink to the whole zoom below.

// The device-pixel size of Picture drawn at Zoom device pixels per picture
// pixel: its size times Zoom rounded down to whole device pixels, so that it
// never outgrows the box the layout drew for it, and never below its own
// size.
QSize WholePixelSize(QSize Picture, qreal Zoom);

// Picture scaled to its whole-pixel size at Zoom, each device pixel taken
// from the nearest picture pixel, tagged with DevicePixelRatio so that a
// painter on such a screen draws it one to one.
QPixmap WholePixelPicture(const QPixmap &Picture, qreal Zoom, qreal DevicePixelRatio);

// The picture as an icon, by whole pixels at any size asked for; it offers
// the common desktop scales from one to four times its size.
QIcon WholePixelIcon(const QString &Path);
