// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPushButton>

#include <array>

// A tile button. Besides Space, which every push button takes, Enter without
// Shift, Ctrl or Alt presses it while it has the focus; a push button outside
// a dialog ignores Enter otherwise. The arrow keys move the focus to the tile
// beside it, as the window has set them; at the board's edge they say so.
class TButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    // Shows Caption; a screen reader hears the empty place as "пусто" rather
    // than an unnamed button.
    void SetCaption(const QString &Caption);

    // The tile an arrow key (Qt::Key_Left, Key_Up, Key_Right or Key_Down)
    // moves the focus to; none at the board's edge.
    void SetArrowTarget(Qt::Key Arrow, TButton *Target);

signals:
    // An arrow key pointed off the board; the focus stayed.
    void EdgeReached();

protected:
    void keyPressEvent(QKeyEvent *Event) override;

private:
    std::array<TButton *, 4> ArrowTargets{}; // left, up, right, down, as Qt numbers the keys
};
