// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Placement.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Works on one axis, so FittedPlace calls it once for x and once for y. The outer max is applied
// last, so the screen's start wins when Length exceeds ScreenLength: on a screen from 0 to 1920,
// length 400 wanted at 1700 gives 1520, and length 2000 gives 0, not -80.
int FittedStart(int ScreenStart, int ScreenLength, int Wanted, int Length)
{
    return std::max(ScreenStart, std::min(Wanted, ScreenStart + ScreenLength - Length));
}

} // namespace

QPoint FittedPlace(const QRect &Screen, const QSize &Frame, const QPoint &Wanted)
{
    return {FittedStart(Screen.left(), Screen.width(), Wanted.x(), Frame.width()),
            FittedStart(Screen.top(), Screen.height(), Wanted.y(), Frame.height())};
}

QPoint CentredPlace(const QRect &Screen, const QSize &Frame)
{
    return Screen.topLeft() + QPoint(std::max(0, (Screen.width() - Frame.width()) / 2),
                                     std::max(0, (Screen.height() - Frame.height()) / 2));
}

std::optional<QPoint> RefittedPlace(const QList<QRect> &Screens, const QRect &Last)
{
    // Off shrinks to the part of Last that no screen covers, so a frame spanning two adjoining
    // screens still counts as whole.
    QRegion Off(Last);
    const QRect *Most = nullptr;
    qint64 MostArea = 0;
    for (const QRect &Screen : Screens) {
        Off -= Screen;
        const QRect On = Screen.intersected(Last);
        const qint64 Area = qint64(On.width()) * On.height();
        // A screen that misses Last has area 0 and is never picked; on a tie the earlier screen
        // stays.
        if (Area > MostArea) {
            Most = &Screen;
            MostArea = Area;
        }
    }
    // Tested before Off, since an empty Last leaves Off empty too.
    if (!Most)
        return std::nullopt;
    if (Off.isEmpty())
        return Last.topLeft();
    return FittedPlace(*Most, Last.size(), Last.topLeft());
}

QList<QRect> UsableAreas()
{
    QList<QRect> Areas;
    for (const QScreen *Screen : QGuiApplication::screens())
        Areas << Screen->availableGeometry();
    return Areas;
}

QRect UsableAreaUnder(const QPoint &Place)
{
    // Qt has no primary screen while none is connected, or while a
    // compositor restarts.
    const QScreen *Screen = QGuiApplication::screenAt(Place);
    if (!Screen)
        Screen = QGuiApplication::primaryScreen();
    return Screen ? Screen->availableGeometry() : QRect();
}

QRect ScreenAreaOf(const QWidget *Window)
{
    const QScreen *Screen = Window ? Window->screen() : nullptr;
    if (!Screen)
        Screen = QGuiApplication::primaryScreen();
    return Screen ? Screen->geometry() : QRect();
}

void MoveFrameTo(QWindow *Window, const QPoint &Place)
{
    // With the frame at (100, 100) and the client area at (104, 130) this is (4, 30), which
    // setPosition needs added because it places the client area.
    const QPoint ClientInFrame = Window->geometry().topLeft() - Window->frameGeometry().topLeft();
    Window->setPosition(Place + ClientInFrame);
}
