// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Board.h"
#include "ErrorReport.h"
#include "PickCell.h"
#include "ReportCatcher.h"
#include "Unit1.h"
#include "VelRndX.h"

#include <QtTest>

#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>

#include <memory>

namespace {
// The first START of a run with the clock held at 14:05:37, level 1:
//  1  2  3  4
//  5  6 11  7
//  9 10  -  8
// 13 14 15 12
constexpr const char *HeldTime = "14:05:37";
const std::vector<int> ClicksThatSolveIt{7, 8, 12, 16};

// A main window whose desktop, while Refuse holds, has no timer left to give.
class TimerlessForm : public TForm1
{
public:
    bool Refuse = false;
    bool StartTimer() override { return !Refuse && TForm1::StartTimer(); }
};
}

// Whole games through the real window: START from the menu bar, clicks on
// the tiles, and ticks of Timer1 fired by the test rather than waited for.
class TestGame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startShufflesAndStartsTheClock();
    void ticksCountSeconds();
    void solvingByClicksEndsTheGameAtTheNextTick();
    void levelChosenDuringAGameWaitsForTheNextStart();
    void startFailureIsReportedAndTheNextStartPlays_data();
    void startFailureIsReportedAndTheNextStartPlays();
    void eachTileMovesItsOwnCell_data();
    void eachTileMovesItsOwnCell();
    void clockGoesOnWhileMinimized();
    void reportGivesBackTheActiveWindow();

private:
    void ChooseStart();
    void Tick(int Count = 1);
    QString TimeText() const { return Form->findChild<QLineEdit *>("Edit1")->text(); }
    QTimer *Timer1() const { return Form->findChild<QTimer *>("Timer1"); }
    QPushButton *Tile(int Cell) const { return Form->findChild<QPushButton *>(QStringLiteral("T%1").arg(Cell)); }
    QString Board() const;
    void Show(std::unique_ptr<TForm1> Window);

    std::unique_ptr<TForm1> Form;
};

void TestGame::init()
{
    PickSeed = 0;
    SetTimeTextSource([] { return std::string(HeldTime); });
    Show(std::make_unique<TForm1>());
}

void TestGame::cleanup()
{
    Form.reset();
    SetTimeTextSource(nullptr);
}

void TestGame::Show(std::unique_ptr<TForm1> Window)
{
    Form = std::move(Window);
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
}

void TestGame::ChooseStart()
{
    auto *Bar = Form->findChild<QMenuBar *>("MainMenu1");
    QTest::mouseClick(Bar, Qt::LeftButton, {}, Bar->actionGeometry(Form->findChild<QAction *>("N5")).center());
}

void TestGame::Tick(int Count)
{
    for (int I = 0; I < Count; ++I)
        QMetaObject::invokeMethod(Timer1(), "timeout");
}

QString TestGame::Board() const
{
    QStringList Cells;
    for (int Cell = 1; Cell <= CellCount; ++Cell)
        Cells << (Tile(Cell)->text().isEmpty() ? QStringLiteral("-") : Tile(Cell)->text());
    return Cells.join(QLatin1Char(' '));
}

void TestGame::startShufflesAndStartsTheClock()
{
    ChooseStart();
    QCOMPARE(Board(), QStringLiteral("1 2 3 4 5 6 11 7 9 10 - 8 13 14 15 12"));
    for (int Cell = 1; Cell <= CellCount; ++Cell)
        QVERIFY(Tile(Cell)->isEnabled());
    QVERIFY(Timer1()->isActive());
    QCOMPARE(Timer1()->interval(), 1000);
    QCOMPARE(Timer1()->timerType(), Qt::PreciseTimer);
    QCOMPARE(TimeText(), QStringLiteral("0c."));
    QCOMPARE(Form->Seconds, 0);
}

void TestGame::ticksCountSeconds()
{
    ChooseStart();
    Tick(125);
    QCOMPARE(TimeText(), QStringLiteral("125c."));
    QCOMPARE(Form->Seconds, 125);

    // A new START zeroes the count but leaves the old text until its first tick.
    ChooseStart();
    QCOMPARE(Form->Seconds, 0);
    QCOMPARE(TimeText(), QStringLiteral("125c."));
    Tick();
    QCOMPARE(TimeText(), QStringLiteral("1c."));
}

void TestGame::solvingByClicksEndsTheGameAtTheNextTick()
{
    ChooseStart();
    Tick(41);
    for (int Cell : ClicksThatSolveIt)
        QTest::mouseClick(Tile(Cell), Qt::LeftButton);
    QVERIFY(IsSolved());
    QVERIFY(Timer1()->isActive()); // moves never end the game themselves

    Tick();
    QVERIFY(!Timer1()->isActive());
    for (int Cell = 1; Cell <= CellCount; ++Cell)
        QVERIFY(!Tile(Cell)->isEnabled());
    QCOMPARE(TimeText(), QStringLiteral("41c."));

    QTest::mouseClick(Tile(12), Qt::LeftButton);
    QVERIFY(IsSolved());

    ChooseStart();
    QVERIFY(Tile(1)->isEnabled());
    QVERIFY(Timer1()->isActive());
}

void TestGame::levelChosenDuringAGameWaitsForTheNextStart()
{
    ChooseStart();
    const QString Shuffled = Board();
    QTest::mouseClick(Form->findChild<QRadioButton *>("RadioButton10"), Qt::LeftButton, {}, QPoint(6, 8));
    QVERIFY(Form->RadioChecked(10));
    QCOMPARE(Board(), Shuffled);
    QVERIFY(Timer1()->isActive());

    PickSeed = 0;
    SetTimeTextSource([] { return std::string("00:20:15"); });
    ChooseStart();
    QCOMPARE(Board(), QStringLiteral("- 7 14 6 1 5 11 8 13 3 2 4 15 9 10 12"));
}

void TestGame::startFailureIsReportedAndTheNextStartPlays_data()
{
    QTest::addColumn<bool>("timerRefused"); // else the time of day does not convert
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("board");
    // The conversion fails at the first pick: the board is left in order.
    QTest::newRow("time of day") << false << "'9:' is not a valid integer value."
                                 << "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 -";
    // The timer is refused after the whole shuffle.
    QTest::newRow("no timer") << true << "Not enough timers available." << "1 2 3 4 5 6 11 7 9 10 - 8 13 14 15 12";
}

void TestGame::startFailureIsReportedAndTheNextStartPlays()
{
    QFETCH(bool, timerRefused);
    QFETCH(QString, text);
    QFETCH(QString, board);

    auto Window = std::make_unique<TimerlessForm>();
    TimerlessForm *Timerless = Window.get();
    Show(std::move(Window));
    ChooseStart();
    Tick(12);
    const int LastPick = Form->CellNo;

    PickSeed = 0; // so that the failing START shuffles as the first of a run would
    if (timerRefused)
        Timerless->Refuse = true;
    else
        SetTimeTextSource([] { return std::string("9:05:37"); });
    {
        ReportCatcher Report;
        ChooseStart();
        QTRY_VERIFY(Report.Seen);
        QCOMPARE(Report.Title, ApplicationTitle(QCoreApplication::applicationFilePath()));
        QCOMPARE(Report.Title, QStringLiteral("tst_game"));
        QCOMPARE(Report.Text, text);
        QCOMPARE(Report.Icon, QMessageBox::Critical);
        QCOMPARE(Report.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // START ended where it stood: nothing rolled back, no clock.
    QCOMPARE(Board(), board);
    for (int Cell = 1; Cell <= CellCount; ++Cell)
        QVERIFY(Tile(Cell)->isEnabled());
    QVERIFY(!Timer1()->isActive());
    QCOMPARE(Form->Seconds, 0);
    QCOMPARE(TimeText(), QStringLiteral("12c.")); // the last game's time, as after any START
    // The last pick is the empty place an effective move left, or, when
    // nothing was picked, the last game's.
    QCOMPARE(Form->CellNo, timerRefused ? 11 : LastPick);
    QVERIFY(!QApplication::activeModalWidget());
    // The tiles still move.
    QTest::mouseClick(Tile(timerRefused ? 7 : 15), Qt::LeftButton);
    QVERIFY(Board() != board);

    Timerless->Refuse = false;
    SetTimeTextSource([] { return std::string(HeldTime); });
    ChooseStart();
    QVERIFY(Timer1()->isActive());
    QVERIFY(Tile(1)->isEnabled());
    QVERIFY(!IsSolved());
    Tick();
    QCOMPARE(TimeText(), QStringLiteral("1c."));
}

void TestGame::eachTileMovesItsOwnCell_data()
{
    QTest::addColumn<int>("cell");
    for (int Cell = 1; Cell <= CellCount; ++Cell)
        QTest::addRow("T%d", Cell) << Cell;
}

void TestGame::eachTileMovesItsOwnCell()
{
    QFETCH(int, cell);
    // The empty place goes to the cell above or below, its tile to the last cell.
    const int Empty = cell > BoardSide ? cell - BoardSide : cell + BoardSide;
    QStringList Cells;
    for (int Cell = 1; Cell <= CellCount; ++Cell)
        Cells << QString::number(Cell);
    Cells[CellCount - 1] = Cells[Empty - 1];
    Cells[Empty - 1] = QStringLiteral("-");
    for (int Cell = 1; Cell <= CellCount; ++Cell) {
        Form->SetTileCaption(Cell, Cells[Cell - 1] == QLatin1String("-") ? CellLabel() : Cells[Cell - 1].toStdString());
        Form->SetTileEnabled(Cell, true);
    }
    QCOMPARE(Board(), Cells.join(QLatin1Char(' ')));

    QTest::mouseClick(Tile(cell), Qt::LeftButton);
    std::swap(Cells[cell - 1], Cells[Empty - 1]);
    QCOMPARE(Board(), Cells.join(QLatin1Char(' ')));
}

void TestGame::clockGoesOnWhileMinimized()
{
    ChooseStart();
    // Real ticks of the window's own timer, only closer together.
    Timer1()->setInterval(100);
    Form->showMinimized();
    QTRY_VERIFY(Form->windowHandle()->windowStates() & Qt::WindowMinimized);
    QVERIFY(Form->isMinimized());
    QTRY_VERIFY(Form->Seconds >= 3);
    QVERIFY(Form->isMinimized());
    QCOMPARE(TimeText(), QStringLiteral("%1c.").arg(Form->Seconds));

    Form->showNormal();
    QTRY_VERIFY(!Form->isMinimized());
    const int Counted = Form->Seconds;
    QTRY_VERIFY(Form->Seconds > Counted);
}

void TestGame::reportGivesBackTheActiveWindow()
{
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    SetTimeTextSource([] { return std::string("9:05:37"); });
    {
        ReportCatcher Report;
        ChooseStart();
        QTRY_VERIFY(Report.Seen);
        QVERIFY(Report.WasActive);
    }
    QTRY_COMPARE(QApplication::activeWindow(), Form.get());
}

QTEST_MAIN(TestGame)
#include "tst_Game.moc"
