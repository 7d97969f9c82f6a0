// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QScreen;
class QWidget;

// Keeps a shown window whole on the desktop's screens when they change under
// it: a monitor unplugged or made smaller would leave the window partly or
// wholly off every screen under a manager that does not refit windows
// itself (openbox pulls one only a few pixels onto the monitor left). The
// frame is then fitted onto the screen that holds the most of it, moved the
// least; a frame on no screen is centred on the window's screen. A frame the
// manager has already put whole on the screens stays where it is.
//
// A hidden window is left alone (About refits itself when shown again), and
// a minimized one is refitted once it comes back: Qt 6.4's X11 platform
// puts a window into the normal state with every change of its geometry,
// so moving a minimized window would show it again.
//
// Owned by the window, which it watches.
class WholeOnScreens : public QObject
{
    Q_OBJECT // found among the window's children by its type

public:
    explicit WholeOnScreens(QWidget *Window);

    // What a change of the screens calls, once the changes that came together
    // have been delivered; also callable directly.
    void Refit();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Watch(QScreen *Screen);
    void RefitLater();

    QWidget *Window;
    bool RefitPending = false; // asked while the window was minimized
    bool Scheduled = false;
};
