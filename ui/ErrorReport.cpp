// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "ErrorReport.h"

#include "Failure.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

#include <exception>

QString ApplicationTitle(const QString &ProgramPath)
{
    const QString Name = QFileInfo(ProgramPath).fileName().section(QLatin1Char('.'), 0, 0);
    return Name.left(1) + Name.mid(1).toLower();
}

QString ReportText(const QString &Message)
{
    if (!Message.isEmpty() && Message.back() > QLatin1Char('.'))
        return Message + QLatin1Char('.');
    return Message;
}

void ShowErrorReport(const QString &Message)
{
    const QPointer<QWidget> WasActive = QApplication::activeWindow();
    QMessageBox Report(QMessageBox::Critical, ApplicationTitle(QCoreApplication::applicationFilePath()),
                       ReportText(Message), QMessageBox::Ok, WasActive);
    Report.setWindowModality(Qt::ApplicationModal);
    Report.exec();
    // Without a window manager nothing hands the activation back.
    if (WasActive && WasActive->isVisible())
        WasActive->activateWindow();
}

void RunHandler(const std::function<void()> &Handler)
{
    try {
        Handler();
    } catch (const EFailure &Failure) {
        ShowErrorReport(QString::fromStdString(Failure.what()));
    } catch (const std::exception &Fault) {
        // Not a failure the game expects but a fault of the program: the
        // player still gets the report, and the log keeps the fault.
        const QString Message = QString::fromStdString(Fault.what());
        qCritical("handler failed: %s", qUtf8Printable(Message));
        ShowErrorReport(Message);
    } catch (...) {
        qCritical("handler failed with an exception of unknown type");
        ShowErrorReport(QStringLiteral("Unknown failure"));
    }
}
