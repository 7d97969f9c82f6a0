// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "TitleBar.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace
{

// Room around the title and between the buttons, in pixels.
constexpr int Padding = 6;

// A title bar button drawn as a plain line glyph, so that it is sharp at
// any scale and in any palette.
class TitleButton : public QAbstractButton
{
public:
    enum class Glyph { Minimize, Close };

    TitleButton(Glyph Shape, const QString &Name, QWidget *Parent) : QAbstractButton(Parent), Shape(Shape)
    {
        setAccessibleName(Name);
        setToolTip(Name);
        // Like the desktop's own frame buttons: the mouse's, never the Tab key's.
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
    }

    QSize sizeHint() const override
    {
        const int Side = fontMetrics().height() + Padding;
        return {Side, Side};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter Painter(this);
        Painter.setRenderHint(QPainter::Antialiasing);
        const QPalette Colours = QGuiApplication::palette();
        if (isDown() || underMouse()) {
            Painter.setPen(Qt::NoPen);
            Painter.setBrush(Colours.color(isDown() ? QPalette::Dark : QPalette::Midlight));
            Painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        }
        QPen Line(Colours.color(QPalette::WindowText), qMax(1.5, height() / 12.0));
        Line.setCapStyle(Qt::RoundCap);
        Painter.setPen(Line);
        const QRectF Mark = QRectF(rect()).adjusted(width() * 0.33, height() * 0.33, -width() * 0.33, -height() * 0.33);
        if (Shape == Glyph::Close) {
            Painter.drawLine(Mark.topLeft(), Mark.bottomRight());
            Painter.drawLine(Mark.topRight(), Mark.bottomLeft());
        } else {
            Painter.drawLine(Mark.bottomLeft(), Mark.bottomRight());
        }
    }

private:
    Glyph Shape;
};

} // namespace

TitleBar::TitleBar(QWidget *Window) : QWidget(Window)
{
    QFont Bold = Window->font();
    Bold.setBold(true);
    setFont(Bold);
    // What the window's flags ask for, in the order desktops put them.
    if (Window->windowFlags() & Qt::WindowMinimizeButtonHint) {
        auto *Minimize = new TitleButton(TitleButton::Glyph::Minimize, QStringLiteral("Свернуть"), this);
        connect(Minimize, &QAbstractButton::clicked, Window, &QWidget::showMinimized);
        Buttons.append(Minimize);
    }
    if (Window->windowFlags() & Qt::WindowCloseButtonHint) {
        auto *Close = new TitleButton(TitleButton::Glyph::Close, QStringLiteral("Закрыть"), this);
        connect(Close, &QAbstractButton::clicked, Window, &QWidget::close);
        Buttons.append(Close);
    }
    connect(Window, &QWidget::windowTitleChanged, this, qOverload<>(&QWidget::update));
}

QSize TitleBar::sizeHint() const
{
    const int Buttons = fontMetrics().height() + Padding;
    return {parentWidget()->width(), Buttons + Padding};
}

QRect TitleBar::TitleSpace() const
{
    const int Right = Buttons.isEmpty() ? width() : Buttons.first()->x();
    return QRect(Padding, 0, Right - 2 * Padding, height());
}

QString TitleBar::ShownTitle() const
{
    const QString Title = window()->windowTitle();
    const QRect Space = TitleSpace();
    return fontMetrics().elidedText(Title, Qt::ElideRight, Space.width());
}

void TitleBar::PlaceButtons()
{
    int Right = width() - Padding;
    for (auto Button = Buttons.rbegin(); Button != Buttons.rend(); ++Button) {
        const QSize Size = (*Button)->sizeHint();
        Right -= Size.width();
        (*Button)->setGeometry(Right, (height() - Size.height()) / 2, Size.width(), Size.height());
        Right -= Padding / 2;
    }
}

void TitleBar::resizeEvent(QResizeEvent *)
{
    PlaceButtons();
}

void TitleBar::paintEvent(QPaintEvent *)
{
    // The desktop's colours, not the window's: a window may paint its own
    // ground (About's navy), which the title's text would not stand on.
    const QPalette Colours = QGuiApplication::palette();
    QPainter Painter(this);
    Painter.fillRect(rect(), Colours.color(QPalette::Window));
    Painter.setPen(Colours.color(QPalette::Mid));
    Painter.drawLine(0, height() - 1, width(), height() - 1);

    Painter.setPen(Colours.color(QPalette::WindowText));
    const QString Shown = ShownTitle();
    const int Width = fontMetrics().horizontalAdvance(Shown);
    const QRect Space = TitleSpace();
    // Centred on the whole bar, as desktops centre titles, unless that would
    // put it under the buttons.
    QRect Where((width() - Width) / 2, 0, Width, height());
    if (Where.right() > Space.right())
        Where.moveRight(Space.right());
    Where.moveLeft(qMax(Where.left(), Space.left()));
    Painter.drawText(Where, Qt::AlignLeft | Qt::AlignVCenter, Shown);
}

bool TitleBar::event(QEvent *Event)
{
    if (Event->type() == QEvent::ApplicationPaletteChange) {
        update();
        for (QAbstractButton *Button : std::as_const(Buttons))
            Button->update();
    }
    return QWidget::event(Event);
}

void TitleBar::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}

void GiveOwnTitleBar(QWidget *Window)
{
    auto *Bar = new TitleBar(Window);
    const int Height = Bar->sizeHint().height();
    // Everything but the bar moves down: a window with a layout lays out
    // below its top margin, one without has its children moved.
    if (Window->layout()) {
        QMargins Margins = Window->contentsMargins();
        Margins.setTop(Margins.top() + Height);
        Window->setContentsMargins(Margins);
    } else {
        for (QWidget *Child : Window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (Child != Bar && !Child->isWindow())
                Child->move(Child->x(), Child->y() + Height);
    }
    // Qt drops the frameless hint from flags that customize the frame.
    Window->setWindowFlags((Window->windowFlags() & ~Qt::CustomizeWindowHint) | Qt::FramelessWindowHint);
    Window->setFixedSize(Window->width(), Window->height() + Height);
    Bar->setGeometry(0, 0, Window->width(), Height);
    Bar->raise();
}
