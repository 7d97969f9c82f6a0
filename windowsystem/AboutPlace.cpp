// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "AboutPlace.h"

#include "Placement.h"
#include "WholeOnScreens.h"

#include <QApplication>
#include <QMoveEvent>
#include <QWidget>
#include <QWindow>

AboutPlace::AboutPlace(QWidget *Window)
    : Window(Window)
    , FrameCentring(Window, [this](const QSize &Frame) -> std::optional<QPoint> {
        if (!this->Window->isVisible() || CentredOn.isNull())
            return std::nullopt;
        return CentredPlace(CentredOn, Frame);
    })
{
    Window->installEventFilter(this);
    // Whole on the screens while shown, should they change; a hidden one is
    // refitted here when shown again.
    new WholeOnScreens(Window);
}

void AboutPlace::CentreOnFirstShowing()
{
    if (Placed)
        return;
    // Before the first showing the frame is not known yet: the window's
    // own size stands for it until it is (see FrameCentring).
    CentredOn = ScreenAreaOf(QApplication::activeWindow());
    if (!CentredOn.isNull())
        Window->move(CentredPlace(CentredOn, Window->frameGeometry().size()));
    Placed = true;
    // The native window made now, placed by its frame, serves every
    // later showing (see eventFilter).
    Window->winId();
    Window->windowHandle()->installEventFilter(this);
}

void AboutPlace::KeepFrameOver(bool Visible)
{
    if (Placed && Visible != Window->isVisible()) {
        if (!Visible) {
            LastFrame = Window->windowHandle()->frameGeometry();
        } else if (LastFrame) {
            // Put back by the frame's place while the window is withdrawn,
            // as it was first placed: every manager maps such a window with
            // its frame there. Left alone, the window would come back where
            // the manager let it go, or where Qt last saw its client area,
            // which i3 takes for the frame's place: a title bar lower each
            // time. The widget learns the place too, or showing it would ask
            // for its old client area again.
            Window->windowHandle()->setFramePosition(PlaceToShow());
            SyncWidget();
        }
    }
}

QPoint AboutPlace::PlaceToShow() const
{
    if (const std::optional<QPoint> Kept = RefittedPlace(UsableAreas(), *LastFrame))
        return *Kept;
    // Its screen is gone: a place on the one the player looks at now, as
    // at the first showing.
    const QRect Screen = ScreenAreaOf(QApplication::activeWindow());
    return Screen.isNull() ? LastFrame->topLeft() : CentredPlace(Screen, LastFrame->size());
}

bool AboutPlace::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == Window) {
        if (Event->type() == QEvent::ActivationChange)
            FrameCentring.Look();
    } else if (Watched == Window->windowHandle()) {
        switch (Event->type()) {
        case QEvent::Close:
            // Closing only hides, and keeps the native window: Qt would
            // destroy it, and place the one it makes for the next showing by
            // its client area (static gravity). A reparenting window manager
            // leaves a withdrawn window where its frame stood, so every
            // minimize of the game would then lift this one by its title bar.
            Window->hide();
            return true;
        case QEvent::Expose:
        case QEvent::Move:
            SyncWidget();
            FrameCentring.Look();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(Watched, Event);
}

void AboutPlace::SyncWidget()
{
    // The widget takes the window's place as Qt last heard of it or asked
    // for it. Put back before showing, the window may then be reported at the
    // client area it had before; Qt sees no move and would leave the widget
    // at the place asked for.
    QWindow *Handle = Window->windowHandle();
    if (!Syncing && Window->geometry().topLeft() != Handle->position()) {
        Syncing = true; // the move passes this filter on its way
        QMoveEvent Reported(Handle->position(), Window->geometry().topLeft());
        QCoreApplication::sendEvent(Handle, &Reported);
        Syncing = false;
    }
}
