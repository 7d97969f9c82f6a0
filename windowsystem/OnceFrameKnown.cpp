// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "OnceFrameKnown.h"

#include "Placement.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>

OnceFrameKnown::OnceFrameKnown(QWidget *Window, PlaceRule PlaceFor)
    : Window(Window)
    , PlaceFor(std::move(PlaceFor))
{
}

void OnceFrameKnown::Look()
{
    // Once the showing that brought the frame is over, not inside it.
    if (!Placed)
        QTimer::singleShot(0, this, &OnceFrameKnown::PlaceFrame);
}

void OnceFrameKnown::PlaceFrame()
{
    // The frame is known once the manager has put one around the window;
    // with no manager there is none, and the first placing was exact.
    QWindow *Handle = Window->windowHandle();
    if (Placed || !Handle || Handle->frameMargins().isNull())
        return;
    const QRect Frame = Handle->frameGeometry();
    const std::optional<QPoint> Place = PlaceFor(Frame.size());
    if (!Place)
        return;
    Placed = true;
    if (*Place != Frame.topLeft())
        MoveFrameTo(Handle, *Place);
}
