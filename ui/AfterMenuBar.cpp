// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "AfterMenuBar.h"

#include "ErrorReport.h"

#include <QMenuBar>
#include <QMetaObject>

void RunAfterMenuBar(QMenuBar *Bar, std::function<void()> Show)
{
    // A command chosen from the keyboard runs inside the menu bar's key
    // handling, which hands the focus back once the command returns; a
    // queued call runs after that.
    if (Bar->hasFocus())
        QMetaObject::invokeMethod(Bar, [Show] { RunHandler(Show); }, Qt::QueuedConnection);
    else
        Show();
}
