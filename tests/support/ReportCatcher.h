// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include "ReportWatch.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

// Waits for the application's error report to open, notes what it shows and
// presses its OK button, so a test can run code that raises one. While it
// waits, the report watch lets the report be.
struct ReportCatcher
{
    bool Seen = false;
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons Buttons;
    Qt::WindowModality Modality = Qt::NonModal;
    bool WasActive = false; // the report was the active window

    ReportCatcher()
    {
        ++ReportWatch::Awaited;
        Poll();
    }
    ~ReportCatcher()
    {
        if (!Seen)
            --ReportWatch::Awaited;
    }
    ReportCatcher(const ReportCatcher &) = delete;
    ReportCatcher &operator=(const ReportCatcher &) = delete;

private:
    // Ends the polling with the catcher, should no report ever come.
    QObject Lifetime;
    // How long an open report may take to become the active window.
    QDeadlineTimer ActiveBy = QDeadlineTimer::Forever;

    void Poll()
    {
        QTimer::singleShot(10, &Lifetime, [this] {
            auto *Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!Box)
                return Poll();
            // Its activation comes through the window system's queue, which
            // the event loop reads after the timers that are due: on a busy
            // machine this poll can find the report a moment before it.
            if (ActiveBy.isForever())
                ActiveBy.setRemainingTime(2000);
            if (QApplication::activeWindow() != Box && !ActiveBy.hasExpired())
                return Poll();
            Seen = true;
            --ReportWatch::Awaited;
            Title = Box->windowTitle();
            Text = Box->text();
            Icon = Box->icon();
            Buttons = Box->standardButtons();
            Modality = Box->windowModality();
            WasActive = QApplication::activeWindow() == Box;
            Box->button(QMessageBox::Ok)->click();
        });
    }
};
