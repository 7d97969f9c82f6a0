// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QMainWindow;

// A lone Alt, and F10, enter the window's menu bar at its first command or
// leave it; the Alt is counted on the keys as they reach the window's widgets.
class LoneAltMenu : public QObject
{
public:
    explicit LoneAltMenu(QMainWindow *Window);
    // What a lone Alt does.
    void Toggle();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QMainWindow *Window;
    bool AltAlone = false; // an Alt is down, and nothing else came since
    bool Handing = false;  // Toggle's own events, for the menu bar alone
};
