// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>
#include <QPixmap>

// A picture box: the label's pixmap drawn by whole device pixels at any
// screen density (see PixelArt.h), placed by the label's alignment. At its
// own size, or, with scaled contents, as large as whole pixels fit the box
// while keeping its proportions. A box without a pixmap is a plain label.
class TImage : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    // The last scaled picture and what it was made for: painting comes
    // often, the picture, the box and the density change seldom.
    QPixmap Scaled;
    qint64 ScaledFrom = 0;
    qreal ScaledZoom = 0;
    qreal ScaledRatio = 0;
};
