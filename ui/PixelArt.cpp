// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "PixelArt.h"

#include <QImage>

#include <algorithm>
#include <cmath>

int WholePixelFactor(qreal Zoom)
{
    // A hair of slack so that a zoom computed as 1.9999… still counts as 2.
    return std::max(1, static_cast<int>(std::floor(Zoom + 1e-6)));
}

QPixmap WholePixelPicture(const QPixmap &Picture, qreal Zoom, qreal DevicePixelRatio)
{
    const QSize Size = Picture.size() * WholePixelFactor(Zoom);
    QPixmap Scaled = Picture.scaled(Size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    Scaled.setDevicePixelRatio(DevicePixelRatio);
    return Scaled;
}

QIcon WholePixelIcon(const QString &Path)
{
    const QPixmap Picture(Path);
    QIcon Icon;
    for (int Factor = 1; Factor <= 4; ++Factor)
        Icon.addPixmap(WholePixelPicture(Picture, Factor, 1));
    return Icon;
}
