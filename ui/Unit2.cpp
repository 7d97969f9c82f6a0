// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Unit2.h"

#include "Fonts.h"
#include "Placement.h"
#include "ReadableColours.h"

#include <QApplication>
#include <QMoveEvent>
#include <QTimer>
#include <QWindow>

TAboutBox *AboutBox = nullptr;

TAboutBox::TAboutBox()
{
    setupUi(this);
    ApplyLook();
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

std::array<QLabel *, 7> TAboutBox::Labels() const
{
    return {ProductName, Version, Copyright, Comments, Label1, Label2, Label3};
}

void TAboutBox::Present()
{
    if (!Placed) {
        // Before the first showing the frame is not known yet: the window's
        // own size stands for it until it is (see CentreFrame).
        CentredOn = ScreenAreaOf(QApplication::activeWindow());
        if (!CentredOn.isNull())
            move(CentredPlace(CentredOn, frameGeometry().size()));
        Placed = true;
        // The native window made now, placed by its frame, serves every
        // later showing (see eventFilter).
        create();
        windowHandle()->installEventFilter(this);
    }
    HiddenWithMain = false;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TAboutBox::setVisible(bool Visible)
{
    if (Placed && Visible != isVisible()) {
        if (!Visible) {
            LastFrame = windowHandle()->frameGeometry().topLeft();
        } else if (LastFrame) {
            // Put back by the frame's place while the window is withdrawn,
            // as it was first placed: every manager maps such a window with
            // its frame there. Left alone, the window would come back where
            // the manager let it go, or where Qt last saw its client area,
            // which i3 takes for the frame's place: a title bar lower each
            // time. The widget learns the place too, or showing it would ask
            // for its old client area again.
            windowHandle()->setFramePosition(*LastFrame);
            SyncWidget();
        }
    }
    QDialog::setVisible(Visible);
}

bool TAboutBox::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == windowHandle()) {
        switch (Event->type()) {
        case QEvent::Close:
            // Closing only hides, and keeps the native window: Qt would
            // destroy it, and place the one it makes for the next showing by
            // its client area (static gravity). A reparenting window manager
            // leaves a withdrawn window where its frame stood, so every
            // minimize of the game would then lift this one by its title bar.
            hide();
            return true;
        case QEvent::Expose:
        case QEvent::Move:
            SyncWidget();
            CentreFrameOnceKnown();
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

void TAboutBox::changeEvent(QEvent *Event)
{
    if (Event->type() == QEvent::ActivationChange)
        CentreFrameOnceKnown();
    QDialog::changeEvent(Event);
}

void TAboutBox::SyncWidget()
{
    // The widget takes the window's place as Qt last heard of it or asked
    // for it. Put back before showing, the window may then be reported at the
    // client area it had before; Qt sees no move and would leave the widget
    // at the place asked for.
    QWindow *Handle = windowHandle();
    if (!Syncing && geometry().topLeft() != Handle->position()) {
        Syncing = true; // the move passes this filter on its way
        QMoveEvent Reported(Handle->position(), geometry().topLeft());
        QCoreApplication::sendEvent(Handle, &Reported);
        Syncing = false;
    }
}

void TAboutBox::CentreFrameOnceKnown()
{
    // Once the showing that brought the frame is over, not inside it.
    if (!FrameCentred)
        QTimer::singleShot(0, this, &TAboutBox::CentreFrame);
}

void TAboutBox::CentreFrame()
{
    // The frame is known once the manager has put one around the window;
    // with no manager there is none, and the first placing was exact.
    QWindow *Handle = windowHandle();
    if (FrameCentred || !Handle || !isVisible() || CentredOn.isNull() || Handle->frameMargins().isNull())
        return;
    FrameCentred = true;
    const QPoint Centre = CentredPlace(CentredOn, Handle->frameGeometry().size());
    if (Handle->framePosition() != Centre)
        MoveFrameTo(Handle, Centre);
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
