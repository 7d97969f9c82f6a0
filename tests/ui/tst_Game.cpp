// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Board.h"
#include "ErrorReport.h"
#include "PickCell.h"
#include "Player.h"
#include "ReportCatcher.h"
#include "Unit1.h"
#include "VelRndX.h"

#include <QtTest>

#include <QLineEdit>
#include <QRadioButton>
#include <QThread>

#include <limits>
#include <memory>
#include <optional>

namespace {
// The first START of a run with the clock held at 14:05:37, level 1:
//  1  2  3  4
//  5  6 11  7
//  9 10  -  8
// 13 14 15 12
constexpr const char *HeldTime = "14:05:37";
const std::vector<int> ClicksThatSolveIt{7, 8, 12, 16};

// Qt refuses to start a timer whose object lives in a thread that was never
// started. While one of these lives, the window's own Timer1 lives there.
class TimerInUnstartedThread
{
public:
    explicit TimerInUnstartedThread(QTimer *Timer)
        : Timer(Timer)
        , Owner(Timer->parent())
    {
        Timer->stop(); // a running timer cannot follow its object there
        Timer->setParent(nullptr); // nor can a child change threads
        Timer->moveToThread(&Unstarted);
    }
    ~TimerInUnstartedThread()
    {
        // Only the timer's own thread may hand it back.
        Unstarted.start();
        QMetaObject::invokeMethod(
            Timer, [this] { Timer->moveToThread(Home); }, Qt::BlockingQueuedConnection);
        Unstarted.quit();
        Unstarted.wait();
        Timer->setParent(Owner);
    }
    TimerInUnstartedThread(const TimerInUnstartedThread &) = delete;
    TimerInUnstartedThread &operator=(const TimerInUnstartedThread &) = delete;

private:
    QTimer *Timer;
    QObject *Owner;
    QThread *Home = QThread::currentThread();
    QThread Unstarted;
};

// Counts Qt's warnings that it refused to start a timer, while one of these
// lives. Qt words them differently from release to release, and some
// releases also warn when the refused timer is set back to stopped (nothing
// to stop); the refusal itself is what the test needs to see.
class TimerRefusalWarnings
{
public:
    TimerRefusalWarnings()
    {
        Current = this;
        Previous = qInstallMessageHandler(Take);
    }
    ~TimerRefusalWarnings()
    {
        qInstallMessageHandler(Previous);
        Current = nullptr;
    }
    TimerRefusalWarnings(const TimerRefusalWarnings &) = delete;
    TimerRefusalWarnings &operator=(const TimerRefusalWarnings &) = delete;

    int StartRefusals = 0;

private:
    static void Take(QtMsgType Type, const QMessageLogContext &Context, const QString &Text)
    {
        if (Type == QtWarningMsg && Text.startsWith(QLatin1String("QObject::startTimer: ")))
            ++Current->StartRefusals;
        else if (!(Type == QtWarningMsg && Text.startsWith(QLatin1String("QObject::killTimer: "))))
            Current->Previous(Type, Context, Text);
    }

    static inline TimerRefusalWarnings *Current = nullptr;
    QtMessageHandler Previous = nullptr;
};

enum class StartFault { TimeDoesNotConvert, TimeUntold, TimerRefused };
}
Q_DECLARE_METATYPE(StartFault)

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
    void ChooseStart() { ChooseCommand(Form.get(), "N5"); }
    void Tick(int Count = 1);
    QString TimeText() const { return Form->findChild<QLineEdit *>("Edit1")->text(); }
    QTimer *Timer1() const { return Form->findChild<QTimer *>("Timer1"); }
    QPushButton *Tile(int Cell) const { return Form->findChild<QPushButton *>(QStringLiteral("T%1").arg(Cell)); }
    QString Board() const { return ShownBoard(Form.get()); }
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

void TestGame::Tick(int Count)
{
    for (int I = 0; I < Count; ++I)
        QMetaObject::invokeMethod(Timer1(), "timeout");
}

void TestGame::startShufflesAndStartsTheClock()
{
    ChooseStart();
    QCOMPARE(Board(), QStringLiteral("1 2 3 4/5 6 11 7/9 10 - 8/13 14 15 12"));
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
    QCOMPARE(Board(), QStringLiteral("- 7 14 6/1 5 11 8/13 3 2 4/15 9 10 12"));
}

void TestGame::startFailureIsReportedAndTheNextStartPlays_data()
{
    QTest::addColumn<StartFault>("fault");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("board");
    // The conversion fails at the first pick: the board is left in order.
    QTest::newRow("time of day") << StartFault::TimeDoesNotConvert << "'9:' is not a valid integer value."
                                 << "1 2 3 4/5 6 7 8/9 10 11 12/13 14 15 -";
    QTest::newRow("time of day untold") << StartFault::TimeUntold << "'' is not a valid integer value."
                                        << "1 2 3 4/5 6 7 8/9 10 11 12/13 14 15 -";
    // The timer is refused after the whole shuffle.
    QTest::newRow("no timer") << StartFault::TimerRefused << "Not enough timers available."
                              << "1 2 3 4/5 6 11 7/9 10 - 8/13 14 15 12";
}

void TestGame::startFailureIsReportedAndTheNextStartPlays()
{
    QFETCH(StartFault, fault);
    QFETCH(QString, text);
    QFETCH(QString, board);

    ChooseStart();
    Tick(12);
    const int LastPick = Form->CellNo;
    QTimer *Clock = Timer1();

    std::optional<TimerInUnstartedThread> Refusal;
    switch (fault) {
    case StartFault::TimeDoesNotConvert:
        SetTimeTextSource([] { return std::string("9:05:37"); });
        break;
    case StartFault::TimeUntold:
        // The local clock's own text at a moment the C library cannot tell.
        SetTimeTextSource([] { return LocalTimeTextAt(std::numeric_limits<std::int64_t>::max()); });
        break;
    case StartFault::TimerRefused:
        Refusal.emplace(Clock);
        break;
    }
    // Twice, from the same state: the report is the same each time.
    for (int Start = 1; Start <= 2; ++Start) {
        PickSeed = 0; // so that the failing START shuffles as the first of a run would
        TimerRefusalWarnings Warnings;
        ReportCatcher Report;
        ChooseStart();
        QTRY_VERIFY(Report.Seen);
        QCOMPARE(Warnings.StartRefusals, fault == StartFault::TimerRefused ? 1 : 0);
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
    QVERIFY(!Clock->isActive());
    QCOMPARE(Form->Seconds, 0);
    QCOMPARE(TimeText(), QStringLiteral("12c.")); // the last game's time, as after any START
    // The last pick is the empty place an effective move left, or, when
    // nothing was picked, the last game's.
    QCOMPARE(Form->CellNo, fault == StartFault::TimerRefused ? 11 : LastPick);
    QVERIFY(!QApplication::activeModalWidget());
    // The tiles still move.
    QTest::mouseClick(Tile(fault == StartFault::TimerRefused ? 7 : 15), Qt::LeftButton);
    QVERIFY(Board() != board);

    Refusal.reset();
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
    Snapshot Cells;
    for (int Cell = 1; Cell <= CellCount; ++Cell)
        Cells[Cell - 1] = std::to_string(Cell);
    Cells[CellCount - 1] = Cells[Empty - 1];
    Cells[Empty - 1].clear();
    for (int Cell = 1; Cell <= CellCount; ++Cell) {
        Form->SetTileCaption(Cell, Cells[Cell - 1]);
        Form->SetTileEnabled(Cell, true);
    }
    QCOMPARE(Board(), QString::fromStdString(BoardText(Cells)));

    QTest::mouseClick(Tile(cell), Qt::LeftButton);
    std::swap(Cells[cell - 1], Cells[Empty - 1]);
    QCOMPARE(Board(), QString::fromStdString(BoardText(Cells)));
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
