// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "PixelArt.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>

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

namespace {

// Draws each size as it is asked for and keeps none: the window keeps its
// icon for as long as it lives, and seven sizes held as pixmaps were 150 kB
// of the game's private memory, for pictures the desktop copies once.
class WholePixelIconEngine : public QIconEngine
{
public:
    explicit WholePixelIconEngine(const QPixmap &Picture)
        : Picture(Picture)
    {
    }

    QPixmap pixmap(const QSize &Size, QIcon::Mode, QIcon::State) override
    {
        return WholePixelPicture(Picture, Zoom(Size), 1);
    }
    QSize actualSize(const QSize &Size, QIcon::Mode, QIcon::State) override
    {
        return WholePixelSize(Picture.size(), Zoom(Size));
    }
    void paint(QPainter *Painter, const QRect &Rect, QIcon::Mode Mode, QIcon::State State) override
    {
        Painter->drawPixmap(Rect.topLeft(), pixmap(Rect.size(), Mode, State));
    }
    // The common desktop scales from one to four times the picture, so that
    // the desktop finds its title bar's size among them and need not blend
    // one.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> Sizes;
        for (qreal Zoom : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0, 4.0})
            Sizes << WholePixelSize(Picture.size(), Zoom);
        return Sizes;
    }
    QIconEngine *clone() const override { return new WholePixelIconEngine(Picture); }
    QString key() const override { return QStringLiteral("WholePixelIconEngine"); }

private:
    // The zoom at which the picture fills Size, by whole pixels.
    qreal Zoom(const QSize &Size) const
    {
        return std::min(qreal(Size.width()) / Picture.width(), qreal(Size.height()) / Picture.height());
    }

    QPixmap Picture;
};

} // namespace

QIcon WholePixelIcon(const QString &Path)
{
    return QIcon(new WholePixelIconEngine(QPixmap(Path)));
}
