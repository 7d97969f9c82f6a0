// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include "AboutPlace.h"
#include "ui_Unit2.h"

#include <QDialog>

#include <array>

// The About window: static content only. It is created hidden at start-up,
// shown by "&О программе", and its close box only hides it.
//
// It is a top-level window of its own with no parent, and a plain window to
// the window manager: a transient or dialog window would be kept above the
// main window, and the player may want to cover it with the game. Being a
// QDialog, it is read as a dialog by screen readers and Escape closes it.
class TAboutBox : public QDialog, private Ui::TAboutBox
{
    Q_OBJECT

public:
    TAboutBox();
    ~TAboutBox() override;

    // Shows the window without blocking the game; when it is already shown,
    // also when minimized on its own, brings it to the front and activates
    // it. The first showing centres its frame on the screen of the active
    // window; later ones keep its last place, fitted onto the screens there
    // are then.
    void Present();

    // Every showing after the first puts the frame back where it was last.
    void setVisible(bool Visible) override;

    // The main window's minimize and restore: the About window leaves with a
    // minimized main window and comes back with it, whatever the window
    // manager does with other windows of the program.
    void FollowMainWindow(bool MainMinimized);

private:
    void ApplyLook();
    void ApplyColours();
    void TellWhatIsHeard();
    std::array<QLabel *, 7> Labels() const;

    // A member, not a child: it stops acting where this class's own part of
    // the window ends, before QDialog's teardown hides the window.
    AboutPlace Place{this};
    bool HiddenWithMain = false;
};

// The one About window, while it exists.
extern TAboutBox *AboutBox;
