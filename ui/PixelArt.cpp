// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "PixelArt.h"

#include <QImage>

#include <algorithm>
#include <cmath>

QSize WholePixelSize(QSize Picture, qreal Zoom)
{
    // A thousandth of a device pixel of slack, so that a zoom computed as
    // 1.99999… still gives the whole 64.
    auto Cover = [Zoom](int Length) { return std::max(Length, static_cast<int>(std::floor(Length * Zoom + 1e-3))); };
    return QSize(Cover(Picture.width()), Cover(Picture.height()));
}

QPixmap WholePixelPicture(const QPixmap &Picture, qreal Zoom, qreal DevicePixelRatio)
{
    QPixmap Scaled =
        Picture.scaled(WholePixelSize(Picture.size(), Zoom), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    Scaled.setDevicePixelRatio(DevicePixelRatio);
    return Scaled;
}

QIcon WholePixelIcon(const QString &Path)
{
    const QPixmap Picture(Path);
    QIcon Icon;
    for (qreal Zoom : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0, 4.0})
        Icon.addPixmap(WholePixelPicture(Picture, Zoom, 1));
    return Icon;
}
