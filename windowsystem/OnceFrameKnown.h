// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

#include <functional>
#include <optional>

class QWidget;

// A window's first placing can only go by its own size: the frame a window
// manager puts around it is known after it is shown. This moves the window
// once more, by its frame, as soon as the frame is known.
//
// The owner calls Look at the events that may bring the frame (its moves,
// exposures and activation); PlaceFor is asked, with the frame's size, where
// the frame should stand, and answers nothing while it cannot tell yet.
class OnceFrameKnown : public QObject
{
public:
    using PlaceRule = std::function<std::optional<QPoint>(const QSize &Frame)>;

    OnceFrameKnown(QWidget *Window, PlaceRule PlaceFor);

    void Look();

private:
    void PlaceFrame();

    QWidget *Window;
    PlaceRule PlaceFor;
    bool Placed = false;
};
