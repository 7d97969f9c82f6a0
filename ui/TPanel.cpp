// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "TPanel.h"

#include <QPainter>

namespace {

// One pixel wide: top and left edges in one colour, bottom and right in the other.
void DrawBevel(QPainter &Painter, const QRect &Box, const QColor &TopLeft, const QColor &BottomRight)
{
    Painter.setPen(TopLeft);
    Painter.drawLine(Box.topLeft(), Box.topRight());
    Painter.drawLine(Box.topLeft(), Box.bottomLeft());
    Painter.setPen(BottomRight);
    Painter.drawLine(Box.bottomLeft(), Box.bottomRight());
    Painter.drawLine(Box.topRight(), Box.bottomRight());
}

} // namespace

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    const QColor Shadow = palette().color(QPalette::Dark);
    const QColor Highlight = palette().color(QPalette::Light);
    const QRect Outer = rect();
    DrawBevel(Painter, Outer, Shadow, Highlight);                         // lowered
    DrawBevel(Painter, Outer.adjusted(1, 1, -1, -1), Highlight, Shadow); // raised
}
