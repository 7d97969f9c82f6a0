// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// The game's pictures are drawn pixel by pixel, 32 x 32. On a denser screen
// each of their pixels becomes a square of whole device pixels: blending
// neighbours, as smooth scaling does, would blur the digits into grey.

// How many device pixels across each picture pixel takes when Zoom would be
// wanted: the whole number at or below it, at least 1, so the picture never
// outgrows the box the layout drew for it.
int WholePixelFactor(qreal Zoom);

// Picture scaled by the whole-pixel factor of Zoom (device pixels per
// picture pixel), tagged with DevicePixelRatio so that a painter on such a
// screen draws it one to one.
QPixmap WholePixelPicture(const QPixmap &Picture, qreal Zoom, qreal DevicePixelRatio);

// The picture at one to four times its size, so that the desktop finds a
// whole multiple for its title bar at any common density.
QIcon WholePixelIcon(const QString &Path);
