// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "WholeOnScreens.h"

#include "Placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

WholeOnScreens::WholeOnScreens(QWidget *Window)
    : QObject(Window)
    , Window(Window)
{
    Window->installEventFilter(this);
    for (QScreen *Screen : QGuiApplication::screens())
        Watch(Screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *Screen) {
        Watch(Screen);
        RefitLater();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &WholeOnScreens::RefitLater);
}

void WholeOnScreens::Watch(QScreen *Screen)
{
    connect(Screen, &QScreen::geometryChanged, this, &WholeOnScreens::RefitLater);
    connect(Screen, &QScreen::availableGeometryChanged, this, &WholeOnScreens::RefitLater);
}

void WholeOnScreens::RefitLater()
{
    // A monitor's removal comes as several changes (the screen, the others'
    // usable areas, the window's screen): looked at once they are all in.
    if (!Scheduled) {
        Scheduled = true;
        QTimer::singleShot(0, this, [this] {
            Scheduled = false;
            Refit();
        });
    }
}

void WholeOnScreens::Refit()
{
    QWindow *Handle = Window->windowHandle();
    if (!Handle || !Window->isVisible())
        return;
    if (Window->isMinimized()) {
        RefitPending = true;
        return;
    }
    RefitPending = false;
    const QList<QRect> Screens = UsableAreas();
    if (Screens.isEmpty())
        return; // none connected for now: nowhere to fit it onto
    const QRect Frame = Handle->frameGeometry();
    const QPoint Place = RefittedPlace(Screens, Frame).value_or(CentredPlace(ScreenAreaOf(Window), Frame.size()));
    if (Place != Frame.topLeft())
        MoveFrameTo(Handle, Place);
}

bool WholeOnScreens::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::WindowStateChange && RefitPending && !Window->isMinimized())
        RefitLater();
    return QObject::eventFilter(Watched, Event);
}
