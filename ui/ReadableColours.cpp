// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "ReadableColours.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The share of light a screen gives for one sRGB component, 0 to 1.
double Linear(int Component)
{
    const double Value = Component / 255.0;
    return Value <= 0.04045 ? Value / 12.92 : std::pow((Value + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor &Colour)
{
    const QRgb Rgb = Colour.rgb();
    return 0.2126 * Linear(qRed(Rgb)) + 0.7152 * Linear(qGreen(Rgb)) + 0.0722 * Linear(qBlue(Rgb));
}

// What a colour that has to be moved is moved to: letters a few pixels high
// are drawn with soft edges, and their thin strokes may never show the full
// colour, so the colour itself reads a little better than the least.
constexpr double Spare = 0.5;

double ContrastOfLuminances(double A, double B)
{
    return (std::max(A, B) + 0.05) / (std::min(A, B) + 0.05);
}

// The first of Wanted's mixes toward End, in steps of 1/255, that reaches
// AimedContrast on Ground; End itself when none before it does.
QColor FirstReadableMix(const QColor &Ground, const QColor &Wanted, const QColor &End, double AimedContrast)
{
    // The ground's light is worked out once, not at each of up to 254 steps:
    // at start-up this loop is most of what the colour rule costs.
    const double GroundLight = Luminance(Ground);
    for (int Step = 1; Step < 255; ++Step) {
        auto Mix = [Step](int From, int To) { return From + (To - From) * Step / 255; };
        const QColor Mixed(Mix(Wanted.red(), End.red()), Mix(Wanted.green(), End.green()),
                           Mix(Wanted.blue(), End.blue()));
        if (ContrastOfLuminances(Luminance(Mixed), GroundLight) >= AimedContrast)
            return Mixed;
    }
    return End;
}

int Distance(const QColor &One, const QColor &Other)
{
    return std::abs(One.red() - Other.red()) + std::abs(One.green() - Other.green())
        + std::abs(One.blue() - Other.blue());
}

class PaletteFollower : public QObject
{
public:
    PaletteFollower(QWidget *Window, std::function<void()> Apply)
        : QObject(Window)
        , Apply(std::move(Apply))
    {
        Window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Watched == parent() && Event->type() == QEvent::ApplicationPaletteChange)
            Apply();
        return false;
    }

private:
    std::function<void()> Apply;
};

} // namespace

double Contrast(const QColor &One, const QColor &Other)
{
    return ContrastOfLuminances(Luminance(One), Luminance(Other));
}

QColor ReadableOn(const QColor &Ground, const QColor &Wanted, double Least)
{
    if (Contrast(Wanted, Ground) >= Least)
        return Wanted;
    // One of black and white always reads (at least 4.58:1 on any ground);
    // mixing toward one that does not would never get there. On a mid-tone
    // ground where the aimed contrast is out of reach, that one is taken.
    QColor Best;
    for (const QColor End : {QColor(Qt::black), QColor(Qt::white)}) {
        if (Contrast(End, Ground) < Least)
            continue;
        const QColor Mixed = FirstReadableMix(Ground, Wanted, End, Least + Spare);
        if (!Best.isValid() || Distance(Mixed, Wanted) < Distance(Best, Wanted))
            Best = Mixed;
    }
    return Best;
}

void ShowReadable(QWidget *Text, QPalette::ColorGroup Group, QPalette::ColorRole Role, const QColor &Wanted,
                  const QColor &Ground, double Least)
{
    QPalette Palette = Text->palette();
    Palette.setColor(Group, Role, ReadableOn(Ground, Wanted, Least));
    Text->setPalette(Palette);
}

QColor ButtonFace(const QWidget *Button, const QPalette &Palette, QPalette::ColorGroup Group)
{
    QStyleOptionButton Option;
    Option.initFrom(Button);
    Option.palette = Palette;
    Option.palette.setCurrentColorGroup(Group);
    if (Group == QPalette::Disabled)
        Option.state &= ~QStyle::State_Enabled;
    else
        Option.state |= QStyle::State_Enabled;
    QImage Face(Button->size(), QImage::Format_RGB32);
    Face.fill(Palette.color(Group, QPalette::Window));
    QPainter Painter(&Face);
    Button->style()->drawControl(QStyle::CE_PushButtonBevel, &Option, &Painter, Button);
    return Face.pixelColor(Face.rect().center());
}

void FollowPalette(QWidget *Window, std::function<void()> Apply)
{
    Apply();
    new PaletteFollower(Window, std::move(Apply));
}
