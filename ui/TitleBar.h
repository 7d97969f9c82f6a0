// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractButton>
#include <QWidget>

// A title bar the game draws itself, for where Qt's own would ignore the
// window's flags (OwnTitleBars says where): the window's title, centred, or
// cut with an ellipsis where it does not fit beside the buttons, and only the
// buttons the window's flags ask for, minimize and close. Pressed anywhere
// else, it moves the window as the desktop moves windows.
class TitleBar : public QWidget
{
    Q_OBJECT

public:
    explicit TitleBar(QWidget *Window);

    // The title as drawn now, ellipsis and all.
    QString ShownTitle() const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    // Where the title may stand: between the edges, or beside the buttons.
    QRect TitleSpace() const;
    void PlaceButtons();

    QList<QAbstractButton *> Buttons;
};

// Gives Window a title bar of the game's own in place of the desktop's: the
// window loses its frame and grows by the bar at its top, and everything it
// held moves down by as much. Call it once its fixed size and flags are set
// and before it is shown.
void GiveOwnTitleBar(QWidget *Window);
