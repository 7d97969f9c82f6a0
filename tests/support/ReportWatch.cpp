// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT
#include "ReportWatch.h"

#include <QtTest>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace {
QString LastUnexpected;
QByteArray LastFailedTest; // a test fails once, however many reports follow

// Sees every window shown in the program and closes a report that no test
// waits for as soon as its modal loop runs.
class Watch : public QObject
{
protected:
    bool eventFilter(QObject *Object, QEvent *Event) override
    {
        if (Event->type() != QEvent::Show || ReportWatch::Awaited > 0)
            return false;
        auto *Report = qobject_cast<QMessageBox *>(Object);
        if (!Report || !Report->isModal())
            return false;
        LastUnexpected = Report->text();
        const QByteArray Test = QByteArray(QTest::currentTestFunction()) + '/' + QTest::currentDataTag();
        if (Test != LastFailedTest) {
            LastFailedTest = Test;
            QTest::qFail(qPrintable(QStringLiteral("unexpected error report \"%1\" (%2)")
                                        .arg(LastUnexpected, Report->windowTitle())),
                         __FILE__, __LINE__);
        }
        QTimer::singleShot(0, Report, [Closing = QPointer<QMessageBox>(Report)] {
            if (Closing)
                Closing->done(QMessageBox::Ok);
        });
        return false;
    }
};

void StartReportWatch()
{
    auto *Watching = new Watch;
    Watching->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(Watching);
}
}

Q_COREAPP_STARTUP_FUNCTION(StartReportWatch)

QString ReportWatch::Unexpected()
{
    return LastUnexpected;
}
