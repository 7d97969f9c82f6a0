// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "WindowStates.h"

#include "MaximizedStates.h"
#include "OnceFrameKnown.h"
#include "Placement.h"
#include "WholeOnScreens.h"

#include <QEvent>
#include <QMargins>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace {

// States a fixed-size window is never left in.
constexpr Qt::WindowStates Refused = Qt::WindowMaximized | Qt::WindowFullScreen;

bool Thinner(const QMargins &Frame, const QMargins &Than)
{
    return Frame.left() < Than.left() || Frame.top() < Than.top() || Frame.right() < Than.right()
           || Frame.bottom() < Than.bottom();
}

class NormalKeeper : public QObject
{
public:
    explicit NormalKeeper(QWidget *Window)
        : QObject(Window)
        , Window(Window)
        , Wanted(Window->pos())
        , FrameFitting(Window, [this](const QSize &Frame) -> std::optional<QPoint> {
            if (this->Window->windowState() & ~Qt::WindowActive)
                return std::nullopt;
            const QRect Screen = UsableAreaUnder(Wanted);
            if (Screen.isNull())
                return std::nullopt;
            return FittedPlace(Screen, Frame, Wanted);
        })
    {
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void SettleLater();
    void Settle();

    QWidget *Window;
    QPoint Wanted;
    OnceFrameKnown FrameFitting;
    bool SettlePending = false;
    // The client area's place the last time the window stood normal at its
    // size; where a manager's full screen or maximize had found it. With the
    // frame's margins then: a manager may take the frame off, or part of it,
    // before it puts a window full screen or maximized, and reports the
    // client area moved by what it took (fluxbox by its border) while the
    // window is still normal. It puts the frame back where it stood, so a
    // place seen in a thinner frame is not the window's.
    std::optional<QPoint> NormalPlace;
    QMargins NormalMargins;
    // The geometry the last request to go back was sent from: a manager that
    // holds the window there is not asked again and again.
    QRect AskedFrom;
};

bool NormalKeeper::eventFilter(QObject *Watched, QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::WindowStateChange:
    case QEvent::Resize:
        SettleLater();
        break;
    case QEvent::Move:
        SettleLater();
        [[fallthrough]];
    case QEvent::WindowActivate:
        FrameFitting.Look();
        break;
    default:
        break;
    }
    return QObject::eventFilter(Watched, Event);
}

void NormalKeeper::SettleLater()
{
    // Looked at after the manager's changes have been delivered, not inside
    // them, and in whatever order they came: state, size and place are read
    // as they stand then.
    if (!SettlePending) {
        SettlePending = true;
        QTimer::singleShot(0, this, &NormalKeeper::Settle);
    }
}

void NormalKeeper::Settle()
{
    SettlePending = false;
    QWindow *Handle = Window->windowHandle();
    if (!Handle || !Window->isVisible() || Window->isMinimized())
        return;
    const QRect Now = Handle->geometry();
    const QSize Fixed = Window->minimumSize();
    if (Window->windowState() & Refused) {
        // Leaving the state, the manager gives back the size and place the
        // window had; what it leaves otherwise is put right below. Asked of
        // the native window alone: the widget's own state change would send
        // its fixed size at once, before a Wayland compositor has configured
        // the window out of the state, and Weston ends a client that does.
        AskedFrom = QRect();
        Handle->setWindowStates(Handle->windowStates() & ~Refused);
    } else if (Now.size() != Fixed) {
        // Out of the state but not back at its size, as sway 1.12 may leave
        // it at the full screen's size. Asked by the client area's place,
        // which every manager reads alike. Managers that pass through such a
        // size on their way back (fluxbox gives back the width, then the
        // height; sway 1.7 the state, then the size) are asked for the place
        // they give back themselves. A manager that only moves the window
        // back is left to it: asking as well would race with it.
        // Maximized one way alone (fluxbox's MaximizeVertical and
        // MaximizeHorizontal), the window is normal to Qt and held at its
        // stretched size: the manager is asked to leave that state too.
        if (Now != AskedFrom) {
            AskedFrom = Now;
            LeaveMaximizedStates(Handle);
            Handle->setGeometry(QRect(NormalPlace.value_or(Now.topLeft()), Fixed));
        }
    } else {
        AskedFrom = QRect();
        const QMargins Margins = Handle->frameMargins();
        if (!NormalPlace || !Thinner(Margins, NormalMargins)) {
            NormalPlace = Now.topLeft(); // also where the player moved it
            NormalMargins = Margins;
        }
    }
}

} // namespace

void KeepNormalAndOnScreen(QWidget *Window)
{
    Window->installEventFilter(new NormalKeeper(Window));
    new WholeOnScreens(Window);
    // Before its first showing a window has no frame yet: its own size stands
    // for it until the frame is known.
    const QPoint Wanted = Window->pos();
    if (const QRect Screen = UsableAreaUnder(Wanted); !Screen.isNull())
        Window->move(FittedPlace(Screen, Window->size(), Wanted));
}
