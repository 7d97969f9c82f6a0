// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include "ui_Unit2.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <array>

// Where a window of the given outer size first appears on a screen: centred,
// but never left of or above the screen's top-left corner.
QPoint CentredPlace(const QRect &Screen, const QSize &Window);

// The About window: static content only. It is created hidden at start-up,
// shown by "&О программе", and its close box only hides it.
//
// It is a top-level window of its own with no parent: a transient or dialog
// window would be kept above the main window by the window manager, and the
// player may want to cover it with the game.
class TAboutBox : public QWidget, private Ui::TAboutBox
{
    Q_OBJECT

public:
    TAboutBox();
    ~TAboutBox() override;

    // Shows the window without blocking the game; when it is already shown,
    // also when minimized on its own, brings it to the front and activates
    // it. The first showing centres it on the screen of the active window;
    // later ones keep its last place.
    void Present();

    // The main window's minimize and restore: the About window leaves with a
    // minimized main window and comes back with it, whatever the window
    // manager does with other windows of the program.
    void FollowMainWindow(bool MainMinimized);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void ApplyLook();
    void ApplyColours();
    std::array<QLabel *, 7> Labels() const;

    bool Placed = false;
    bool HiddenWithMain = false;
};

// The one About window, while it exists.
extern TAboutBox *AboutBox;
