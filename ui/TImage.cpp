// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "TImage.h"

#include "PixelArt.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

void TImage::paintEvent(QPaintEvent *Event)
{
    const QPixmap Picture = pixmap();
    if (Picture.isNull()) {
        QLabel::paintEvent(Event);
        return;
    }
    QPainter Painter(this);
    const QRect Box = contentsRect();
    // The density of what is painted on, which a grab or a print may set
    // apart from the screen's.
    const qreal Ratio = Painter.device()->devicePixelRatioF();
    qreal Zoom = Ratio; // device pixels per picture pixel
    if (hasScaledContents())
        Zoom *= std::min(qreal(Box.width()) / Picture.width(), qreal(Box.height()) / Picture.height());
    if (Picture.cacheKey() != ScaledFrom || Zoom != ScaledZoom || Ratio != ScaledRatio) {
        Scaled = WholePixelPicture(Picture, Zoom, Ratio);
        ScaledFrom = Picture.cacheKey();
        ScaledZoom = Zoom;
        ScaledRatio = Ratio;
    }
    const QRect Place =
        QStyle::alignedRect(layoutDirection(), alignment(), Scaled.deviceIndependentSize().toSize(), Box);
    Painter.drawPixmap(Place.topLeft(), Scaled);
}
