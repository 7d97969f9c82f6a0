// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "WindowStates.h"

#include "Placement.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// States a fixed-size window is never left in.
constexpr Qt::WindowStates Refused = Qt::WindowMaximized | Qt::WindowFullScreen;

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
    const QRect Screen = UsableAreaUnder(Wanted);
    if (Screen.isNull())
        return;
    FrameFitted = true;
    const QRect Frame = Handle->frameGeometry();
    const QPoint Place = FittedPlace(Screen, Frame.size(), Wanted);
    // Moved by its frame, as it was placed, so that the manager keeps
    // reading the place as the frame's.
    if (Place != Frame.topLeft())
        Handle->setFramePosition(Place);
}

} // namespace

void KeepNormalAndOnScreen(QWidget *Window)
{
    Window->installEventFilter(new NormalKeeper(Window));
    // Before its first showing a window has no frame yet: its own size stands
    // for it until the frame is known.
    const QPoint Wanted = Window->pos();
    if (const QRect Screen = UsableAreaUnder(Wanted); !Screen.isNull())
        Window->move(FittedPlace(Screen, Window->size(), Wanted));
}
