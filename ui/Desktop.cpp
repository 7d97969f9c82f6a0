// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Desktop.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

// Platform and look.

// Window states and placement.

namespace {

// States a fixed-size window is never left in.
constexpr Qt::WindowStates Refused = Qt::WindowMaximized | Qt::WindowFullScreen;

int FittedStart(int ScreenStart, int ScreenLength, int Wanted, int Length)
{
    return std::max(ScreenStart, std::min(Wanted, ScreenStart + ScreenLength - Length));
}

const QScreen *ScreenUnder(const QPoint &Place)
{
    const QScreen *Screen = QGuiApplication::screenAt(Place);
    return Screen ? Screen : QGuiApplication::primaryScreen();
}

class NormalKeeper : public QObject
{
public:
    explicit NormalKeeper(QWidget *Window)
        : QObject(Window)
        , Window(Window)
        , Wanted(Window->pos())
    {
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Restore();
    void FitFrame();

    QWidget *Window;
    QPoint Wanted;
    bool FrameFitted = false;
};

bool NormalKeeper::eventFilter(QObject *Watched, QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::WindowStateChange:
        // Undone after the manager's change has been delivered, not inside it.
        if (Window->windowState() & Refused)
            QTimer::singleShot(0, this, &NormalKeeper::Restore);
        break;
    case QEvent::Move:
    case QEvent::WindowActivate:
        // Moved once the showing that brought the frame is over.
        if (!FrameFitted)
            QTimer::singleShot(0, this, &NormalKeeper::FitFrame);
        break;
    default:
        break;
    }
    return QObject::eventFilter(Watched, Event);
}

void NormalKeeper::Restore()
{
    // Leaving the state, the manager gives back the size and place the window
    // had. Asking for them as well would race with it: Qt would send the
    // place it last heard of, the full screen's corner.
    Window->setWindowState(Window->windowState() & ~Refused);
}

void NormalKeeper::FitFrame()
{
    // The frame is known once the manager has put one around the window;
    // with no manager there is none, and the first placing was exact.
    QWindow *Handle = Window->windowHandle();
    if (FrameFitted || !Handle || Handle->frameMargins().isNull() || (Window->windowState() & ~Qt::WindowActive))
        return;
    FrameFitted = true;
    const QRect Frame = Handle->frameGeometry();
    const QPoint Place = FittedPlace(ScreenUnder(Wanted)->availableGeometry(), Frame.size(), Wanted);
    // Moved by its frame, as it was placed, so that the manager keeps
    // reading the place as the frame's.
    if (Place != Frame.topLeft())
        Handle->setFramePosition(Place);
}

} // namespace

QPoint FittedPlace(const QRect &Screen, const QSize &Frame, const QPoint &Wanted)
{
    return {FittedStart(Screen.left(), Screen.width(), Wanted.x(), Frame.width()),
            FittedStart(Screen.top(), Screen.height(), Wanted.y(), Frame.height())};
}

void KeepNormalAndOnScreen(QWidget *Window)
{
    Window->installEventFilter(new NormalKeeper(Window));
    // Before its first showing a window has no frame yet: its own size stands
    // for it until the frame is known.
    const QPoint Wanted = Window->pos();
    Window->move(FittedPlace(ScreenUnder(Wanted)->availableGeometry(), Window->size(), Wanted));
}
