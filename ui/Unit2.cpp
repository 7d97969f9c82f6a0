// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Unit2.h"

#include "Fonts.h"
#include "LinesOfLabels.h"
#include "ReadableColours.h"
#include "TitleBar.h"
#include "TitleBarChoice.h"

#include <QApplication>

TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox()
{
    setupUi(this);
    ApplyLook();
    TellWhatIsHeard();
    AboutBox = this;
}

TAboutBox::~TAboutBox()
{
    if (AboutBox == this)
        AboutBox = nullptr;
}

void TAboutBox::ApplyLook()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(300, 110);
    if (OwnTitleBars())
        GiveOwnTitleBar(this);
    // Only the main window's closing ends the program, also while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    setFont(SansFont(11));
    QPalette Ground = palette();
    Ground.setColor(QPalette::Window, QColor(0, 0, 128));
    setPalette(Ground);
    setAutoFillBackground(true);

    QFont LabelFont = SansFont(11);
    LabelFont.setBold(true);
    // The rights line has no place in the layout; it stands top right, above the
    // date, where it overlaps nothing.
    for (QLabel *Label : Labels())
        Label->setFont(LabelFont);
    FollowPalette(this, [this] { ApplyColours(); });
}

void TAboutBox::ApplyColours()
{
    // The desktop's text-field background colour (white on the navy ground
    // in the usual colours), unless a dark palette makes it unreadable there.
    const QColor Text = QApplication::palette().color(QPalette::Base);
    for (QLabel *Label : Labels())
        ShowReadable(Label, QPalette::All, QPalette::WindowText, Text, palette().color(QPalette::Window));
}

void TAboutBox::TellWhatIsHeard()
{
    // Nothing here takes the focus, so a screen reader reads the window as
    // it opens: its title, then its loose labels, here each line of them as
    // one text, top to bottom. The labels label nothing, not even this
    // window: Orca 51 leaves a label of anything shown out of flat review.
    // Nor has the window a description: Orca 48 and 51 say a dialog's
    // description twice, once as its text and once more as itself.
    ShowAsLines({{ProductName, Copyright}, {Version, Label3}, {Label2}, {Comments, Label1}});
}

std::array<QLabel *, 7> TAboutBox::Labels() const
{
    return {ProductName, Version, Copyright, Comments, Label1, Label2, Label3};
}

void TAboutBox::Present()
{
    // tst_WindowStates holds the keepers to this order in a copy of its own.
    Place.CentreOnFirstShowing();
    HiddenWithMain = false;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TAboutBox::setVisible(bool Visible)
{
    // Here, not in an event: Qt sends QHideEvent after the window is withdrawn.
    Place.KeepFrameOver(Visible);
    QDialog::setVisible(Visible);
}

void TAboutBox::FollowMainWindow(bool MainMinimized)
{
    if (MainMinimized && isVisible()) {
        HiddenWithMain = true;
        hide();
    } else if (!MainMinimized && HiddenWithMain) {
        HiddenWithMain = false;
        show();
    }
}
