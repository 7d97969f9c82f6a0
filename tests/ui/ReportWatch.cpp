// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT
#include "ReportWatch.h"

#include <QtTest>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {
QString LastUnexpected;

// Runs whenever the test's event loop does, the report's own modal loop
// included, which is where a failing handler waits.
void StartReportWatch()
{
    auto *Watch = new QTimer(QCoreApplication::instance());
    Watch->setInterval(50);
    QObject::connect(Watch, &QTimer::timeout, [] {
        auto *Report = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!Report || ReportWatch::Awaited > 0)
            return;
        LastUnexpected = Report->text();
        QTest::qFail(qPrintable(QStringLiteral("unexpected error report \"%1\" (%2)")
                                    .arg(LastUnexpected, Report->windowTitle())),
                     __FILE__, __LINE__);
        Report->done(QMessageBox::Ok);
    });
    Watch->start();
}
}

Q_COREAPP_STARTUP_FUNCTION(StartReportWatch)

QString ReportWatch::Unexpected()
{
    return LastUnexpected;
}
