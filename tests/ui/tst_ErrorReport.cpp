// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "ErrorReport.h"
#include "Failure.h"
#include "NewGame.h"
#include "ReportCatcher.h"

#include <QtTest>

// Checks how failures reach the player: how the program's title and the report's wording are made,
// and what happens when a handler throws. The two text helpers are tested from tables alone. The
// other tests throw inside RunHandler and read the resulting message box through a ReportCatcher,
// and the last also captures what goes to Qt's log.
class TestErrorReport : public QObject
{
    Q_OBJECT

private slots:
    void applicationTitle_data();
    void applicationTitle();
    void reportText_data();
    void reportText();
    void failureInAHandlerIsReportedAndTheProgramGoesOn();
    void faultsAreReportedAndLogged_data();
    void faultsAreReportedAndLogged();
};

// The rows fix the order of steps: the folder goes first, then everything from the first stop,
// then all letters but the first are lowered.
void TestErrorReport::applicationTitle_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("shouting file") << "GAME.EXE" << "Game";
    QTest::newRow("folder dropped") << "/usr/games/zelmarki" << "zelmarki";
    QTest::newRow("first letter kept") << "/opt/zELMARKI" << "zelmarki";
    QTest::newRow("cut at first stop") << "/opt/My.Game.bin" << "My";
    QTest::newRow("not latin") << "ЗЕЛЬМАРКИ.EXE" << "Зельмарки";
    // Cutting at the stop before dropping the folder would give "a" here.
    QTest::newRow("stop in a folder") << "/home/a.b/RUN" << "Run";
    QTest::newRow("nothing before the stop") << "/opt/.hidden" << "";
}

void TestErrorReport::applicationTitle()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(path), title);
}

// The rows agree with comparing the last character's code to that of the stop, 0x2E: a slash
// (0x2F), digits and letters gain a stop, while a hyphen (0x2D), comma, bracket, exclamation mark
// or blank do not. An empty message stays empty.
void TestErrorReport::reportText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << "Not enough timers available" << "Not enough timers available.";
    QTest::newRow("quote") << "'9:' is not a valid integer value" << "'9:' is not a valid integer value.";
    QTest::newRow("digit") << "code 7" << "code 7.";
    QTest::newRow("slash, just above the stop") << "a/" << "a/.";
    QTest::newRow("cyrillic") << "Ошибка" << "Ошибка.";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("stop") << "Done." << "Done.";
    QTest::newRow("blank") << "Done " << "Done ";
    QTest::newRow("comma") << "a," << "a,";
    QTest::newRow("hyphen") << "a-" << "a-";
    QTest::newRow("bracket") << "(a)" << "(a)";
    QTest::newRow("exclamation") << "Stop!" << "Stop!";
}

void TestErrorReport::reportText()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(ReportText(message), text);
}

void TestErrorReport::failureInAHandlerIsReportedAndTheProgramGoesOn()
{
    bool RanOn = false, Finished = false;
    ReportCatcher Report;
    // Both handlers run from the event loop, as a click's would.
    QTimer::singleShot(0, [&] {
        RunHandler([&] {
            throw EFailure("'AM' is not a valid integer value");
            // Must stay unreached: the throw leaves the handler before it.
            Finished = true;
        });
    });
    QTimer::singleShot(0, [&] { RunHandler([&] { RanOn = true; }); });
    // Runs the event loop until the second handler has run, so the failure in the first must not
    // have ended it.
    QTRY_VERIFY(RanOn);

    QVERIFY(Report.Seen);
    QVERIFY(!Finished);
    QCOMPARE(Report.Title, ApplicationTitle(QCoreApplication::applicationFilePath()));
    // The literal pins the title itself; the comparison above would pass whatever ApplicationTitle
    // returned.
    QCOMPARE(Report.Title, QStringLiteral("tst_errorreport"));
    QCOMPARE(Report.Text, QStringLiteral("'AM' is not a valid integer value."));
    QCOMPARE(Report.Icon, QMessageBox::Critical);
    QCOMPARE(Report.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(Report.Modality, Qt::ApplicationModal);
}

namespace {
// Kept outside the class because a Qt message handler is a plain function and can capture nothing.
QStringList Logged;
void Log(QtMsgType Type, const QMessageLogContext &, const QString &Message)
{
    if (Type == QtCriticalMsg)
        Logged << Message;
}
}

void TestErrorReport::faultsAreReportedAndLogged_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("logged");
    // The game's own failure is for the player alone.
    QTest::newRow("game's failure") << 0 << "'AM' is not a valid integer value." << QStringList();
    QTest::newRow("no window bound") << 1 << "no game window is bound."
                                     << QStringList{"handler failed: no game window is bound"};
    // The log keeps the message as thrown; only the player's text gains the stop.
    QTest::newRow("standard") << 2 << "no such tile." << QStringList{"handler failed: no such tile"};
    QTest::newRow("of no known type") << 3 << "Unknown failure."
                                      << QStringList{"handler failed with an exception of unknown type"};
}

void TestErrorReport::faultsAreReportedAndLogged()
{
    QFETCH(int, fault);
    QFETCH(QString, text);
    QFETCH(QStringList, logged);
    // The rows share this list, so each starts it empty.
    Logged.clear();
    const QtMessageHandler Was = qInstallMessageHandler(Log);
    {
        ReportCatcher Report;
        RunHandler([fault] {
            switch (fault) {
            case 0: throw EFailure("'AM' is not a valid integer value");
            case 1: NewGame(); break; // nothing here binds a window
            case 2: throw std::out_of_range("no such tile");
            // An int has no message to read, hence the fixed text.
            default: throw 7;
            }
        });
        // Put back before the checks, since a failing one returns at once and would leave Log
        // installed.
        qInstallMessageHandler(Was);
        QVERIFY(Report.Seen);
        QCOMPARE(Report.Text, text);
        QCOMPARE(Report.Icon, QMessageBox::Critical);
    }
    // Comparing whole lists also catches an extra critical message, as when the game's own failure
    // is logged.
    QCOMPARE(Logged, logged);
}

QTEST_MAIN(TestErrorReport)
#include "tst_ErrorReport.moc"
