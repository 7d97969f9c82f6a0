// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QFrame>

// A bevelled panel without caption: a lowered one-pixel outer bevel around a
// raised one-pixel inner one, so its content looks set into a frame. It
// paints no ground of its own and shows its parent's colour.
class TPanel : public QFrame
{
    Q_OBJECT

public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent *Event) override;
};
