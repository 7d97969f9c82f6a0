// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Unit2.h"

#include "Desktop.h"
#include "Fonts.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <algorithm>

TAboutBox *AboutBox = nullptr;

namespace {

// A top-level plain widget reads as an anonymous filler; announced as a
// dialog, the window is read by its title, "About".
QAccessibleInterface *AboutAsDialog(const QString &ClassName, QObject *Object)
{
    if (ClassName == QLatin1String("TAboutBox") && Object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(Object), QAccessible::Dialog);
    return nullptr;
}

} // namespace

QPoint CentredPlace(const QRect &Screen, const QSize &Window)
{
    return Screen.topLeft() + QPoint(std::max(0, (Screen.width() - Window.width()) / 2),
                                     std::max(0, (Screen.height() - Window.height()) / 2));
}

TAboutBox::TAboutBox()
{
    setupUi(this);
    static const bool ReadAsDialog = (QAccessible::installFactory(AboutAsDialog), true);
    Q_UNUSED(ReadAsDialog);
    ApplyLook();
    // Escape closes it, as it closes any small information window.
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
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
        const QWidget *Active = QApplication::activeWindow();
        const QScreen *Screen = Active ? Active->screen() : QGuiApplication::primaryScreen();
        // Before the first showing the frame is not known yet: the window's
        // own size stands for it, a few pixels off at most.
        move(CentredPlace(Screen->geometry(), frameGeometry().size()));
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

bool TAboutBox::eventFilter(QObject *Watched, QEvent *Event)
{
    // Closing only hides, and keeps the native window: Qt would destroy it,
    // and place the one it makes for the next showing by its client area
    // (static gravity). A reparenting window manager leaves a withdrawn
    // window where its frame stood, so every minimize of the game would then
    // lift this one by its title bar.
    if (Watched == windowHandle() && Event->type() == QEvent::Close) {
        hide();
        return true;
    }
    return QWidget::eventFilter(Watched, Event);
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
