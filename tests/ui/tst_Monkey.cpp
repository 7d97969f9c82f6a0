// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Board.h"
#include "PickCell.h"
#include "Player.h"
#include "ReportCatcher.h"
#include "Unit1.h"
#include "Unit2.h"
#include "VelRndX.h"

#include <QtTest>

#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>

// A monkey on the real window: random clicks on every tile, enabled or not,
// START at random levels and times of day, clock ticks, the About command
// and the keys a player uses, with the game's invariants checked after each
// event against a model of what that event must have done.
//
// Under CTest it plays a fixed list of seeds, so that a verdict belongs to
// the code and not to the draw. Each seed is printed with its replay:
//   ZELMARKI_MONKEY_SEED=<seed> build/tests/ui/tst_Monkey
// ZELMARKI_MONKEY_SEED=random draws a fresh seed instead, for a soak.
// ZELMARKI_MONKEY_EVENTS sets the number of events a seed plays (25000 by
// default).
class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void randomEventsKeepTheGameWhole_data();
    void randomEventsKeepTheGameWhole();

private:
    enum class Kind { Tile, Solve, Key, Tick, Level, Start, About, CloseAbout };

    // Picks a number from 0 to Range - 1. The engine's sequence is fixed by
    // the standard; the library's distributions are not, so none is used
    // and a seed replays the same on any build.
    int Below(int Range) { return static_cast<int>(Random() % static_cast<std::uint64_t>(Range)); }
    Kind NextKind();

    void ClickTile();
    void ClickTowardSolved();
    void ExpectMove(int Cell);
    void EmptyMovedTo(int Cell);
    void PressKey();
    void Tick();
    void ChooseLevel();
    void ChooseStart();
    void OpenAbout();
    void CloseAbout();
    QString Fault() const;

    void ClickAt(QWidget *Widget, QPoint Where);
    void ClickCommand(const char *Name);
    QWidgetList OtherWindows() const;
    QString Board() const;
    TButton *Tile(int Cell) const { return Tiles[Cell - 1]; }
    void Note(const QString &Event) { Log.append(Event); if (Log.size() > 12) Log.removeFirst(); }

    std::unique_ptr<TForm1> Form;
    std::unique_ptr<TAboutBox> About;
    QTimer *Timer1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    std::array<TButton *, CellCount> Tiles{};
    // The cells the empty place has stood on since the board was last in
    // order, without the steps it took back: clicking them in reverse order
    // solves the board, as a player who knows the way would.
    std::vector<int> EmptyPath = {CellCount};
    int Wins = 0;
    std::mt19937_64 Random;
    QStringList Log;
    int Clock = 0; // the time stamp of the last click, in milliseconds

    // What the events must have done: the board as the monkey's own moves
    // leave it, whether a game runs, and the seconds it has counted.
    std::array<QString, CellCount> Expected;
    bool Running = false;
    bool Playable = false;
    int Counted = 0;
    QString TimeText = QStringLiteral("0c.");
    QString StartFault; // what a START did wrong beyond what Fault() sees
};

namespace {
// Seeds of no meaning, fixed once; together they reach every kind of event
// many times over, wins and failing STARTs included.
constexpr std::array<std::uint64_t, 4> FixedSeeds{1, 20260101, 4242424242, 9876543210123456789u};

int EventsFromEnvironment()
{
    bool Given = false;
    const int Events = qEnvironmentVariableIntValue("ZELMARKI_MONKEY_EVENTS", &Given);
    return Given ? Events : 25000;
}

constexpr const char *FailingTime = "9:05:37"; // its hour piece "9:" does not convert
QString HeldTime;

// The real window, watched: it reports each cell the empty place moves to,
// in the shuffle as in play.
class WatchedForm : public TForm1
{
public:
    std::function<void(int)> EmptyMovedTo;

    void SetTileCaption(int Cell, const CellLabel &Caption) override
    {
        TForm1::SetTileCaption(Cell, Caption);
        if (Caption.empty())
            EmptyMovedTo(Cell);
    }
};
}

void TestMonkey::init()
{
    // Each seed plays from a fresh start, as alone in its own run, so that
    // its replay meets the same generator state.
    PickSeed = 0;
    EmptyPath = {CellCount};
    Wins = 0;
    Log.clear();
    Running = Playable = false;
    Counted = 0;
    TimeText = QStringLiteral("0c.");
    StartFault.clear();
    SetTimeTextSource([] { return HeldTime.toStdString(); });
    auto Watched = std::make_unique<WatchedForm>();
    Watched->EmptyMovedTo = [this](int Cell) { EmptyMovedTo(Cell); };
    Form = std::move(Watched);
    // Start-up creates the About window right after the main one; so does
    // the monkey, so that N4 has a window to show.
    About = std::make_unique<TAboutBox>();
    Form->show();
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));

    Timer1 = Form->findChild<QTimer *>("Timer1");
    Edit1 = Form->findChild<QLineEdit *>("Edit1");
    for (int Cell = 1; Cell <= CellCount; ++Cell) {
        Tiles[Cell - 1] = Form->findChild<TButton *>(QStringLiteral("T%1").arg(Cell));
        Expected[Cell - 1] = Tiles[Cell - 1]->text();
    }
    // Ticks come from the monkey alone, never from the clock on the wall,
    // so that a seed replays exactly; the timer still runs and stops as the
    // game says.
    Timer1->setInterval(24 * 60 * 60 * 1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Tick(); }, Qt::DirectConnection);
}

void TestMonkey::cleanup()
{
    for (QWidget *Window : OtherWindows())
        Window->close();
    About.reset();
    Form.reset();
    SetTimeTextSource(nullptr);
}

void TestMonkey::randomEventsKeepTheGameWhole_data()
{
    QTest::addColumn<quint64>("Seed");
    const QByteArray Given = qgetenv("ZELMARKI_MONKEY_SEED");
    if (Given.isEmpty()) {
        for (const std::uint64_t Seed : FixedSeeds)
            QTest::addRow("seed %llu", qulonglong(Seed)) << quint64(Seed);
    } else if (Given == "random") {
        const quint64 Seed = (std::uint64_t{std::random_device()()} << 32) | std::random_device()();
        QTest::addRow("random seed %llu", qulonglong(Seed)) << Seed;
    } else {
        bool Number = false;
        const quint64 Seed = Given.toULongLong(&Number);
        if (!Number)
            QFAIL("ZELMARKI_MONKEY_SEED is neither a number nor \"random\"");
        QTest::addRow("seed %llu", qulonglong(Seed)) << Seed;
    }
}

void TestMonkey::randomEventsKeepTheGameWhole()
{
    QFETCH(quint64, Seed);
    const int Events = EventsFromEnvironment();
    qInfo("monkey seed %llu, %d events; replay: ZELMARKI_MONKEY_SEED=%llu ZELMARKI_MONKEY_EVENTS=%d %s",
          qulonglong(Seed), Events, qulonglong(Seed), Events, qPrintable(QCoreApplication::applicationFilePath()));
    Random.seed(Seed);

    std::array<int, 8> Counts{};
    for (int Event = 1; Event <= Events; ++Event) {
        const Kind Next = NextKind();
        ++Counts[int(Next)];
        switch (Next) {
        case Kind::Tile: ClickTile(); break;
        case Kind::Solve: ClickTowardSolved(); break;
        case Kind::Key: PressKey(); break;
        case Kind::Tick: QMetaObject::invokeMethod(Timer1, "timeout"); break;
        case Kind::Level: ChooseLevel(); break;
        case Kind::Start: ChooseStart(); break;
        case Kind::About: OpenAbout(); break;
        case Kind::CloseAbout: CloseAbout(); break;
        }
        // Input goes to the window as the window system delivers it, each
        // event handled to its end at once; the window repaints every few
        // events, as it would under a fast hand, rather than after each.
        if (Event % 8 == 0)
            QCoreApplication::processEvents();
        if (const QString Found = Fault(); !Found.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 after event %2 of seed %3\nlast events:\n  %4\nboard: %5")
                                 .arg(Found).arg(Event).arg(Seed).arg(Log.join(QStringLiteral("\n  ")), Board())));
    }
    qInfo("random clicks %d, solving clicks %d, keys %d, ticks %d, levels %d, STARTs %d, About %d, closed %d; "
          "games won %d",
          Counts[0], Counts[1], Counts[2], Counts[3], Counts[4], Counts[5], Counts[6], Counts[7], Wins);
}

TestMonkey::Kind TestMonkey::NextKind()
{
    for (;;) {
        const int Roll = Below(1000);
        const Kind Picked = Roll < 350 ? Kind::Tile
                          : Roll < 500 ? Kind::Solve
                          : Roll < 750 ? Kind::Key
                          : Roll < 940 ? Kind::Tick
                          : Roll < 960 ? Kind::Level
                          : Roll < 990 ? Kind::Start
                          : Roll < 995 ? Kind::About
                                       : Kind::CloseAbout;
        // A stopped clock does not tick.
        if (Picked != Kind::Tick || Timer1->isActive())
            return Picked;
    }
}

void TestMonkey::ClickTile()
{
    const int Cell = Below(CellCount) + 1;
    // Anywhere on the tile but its last column and row, which lie under the
    // next tile: neighbours overlap by a pixel.
    const QPoint Where(Below(48), Below(48));
    Note(QStringLiteral("click T%1 at %2,%3").arg(Cell).arg(Where.x()).arg(Where.y()));
    if (Playable)
        ExpectMove(Cell);
    ClickAt(Tile(Cell), Where);
}

void TestMonkey::ClickTowardSolved()
{
    // The cell the empty place came from, which holds the tile to move back.
    const int Cell = EmptyPath.size() > 1 ? EmptyPath[EmptyPath.size() - 2] : Below(CellCount) + 1;
    Note(QStringLiteral("solving click T%1").arg(Cell));
    if (Playable)
        ExpectMove(Cell);
    ClickAt(Tile(Cell), QPoint(24, 24));
}

void TestMonkey::ExpectMove(int Cell)
{
    // A tile moves when the empty place is one row or one column away from
    // it, never across a row's end; the model's own rule, not the game's.
    const int Empty = int(std::find(Expected.begin(), Expected.end(), QString()) - Expected.begin()) + 1;
    const int Rows = std::abs((Cell - 1) / 4 - (Empty - 1) / 4), Columns = std::abs((Cell - 1) % 4 - (Empty - 1) % 4);
    if (Rows + Columns == 1)
        std::swap(Expected[Empty - 1], Expected[Cell - 1]);
}

void TestMonkey::EmptyMovedTo(int Cell)
{
    // A step back the way it came shortens the path instead of growing it.
    if (Cell == EmptyPath.back())
        return;
    if (EmptyPath.size() > 1 && EmptyPath[EmptyPath.size() - 2] == Cell)
        EmptyPath.pop_back();
    else
        EmptyPath.push_back(Cell);
}

void TestMonkey::PressKey()
{
    struct Press
    {
        Qt::Key Key;
        Qt::KeyboardModifiers::Int Modifiers;
        const char *Text;
    };
    static constexpr std::array<Press, 9> Keys{{
        {Qt::Key_Space, Qt::NoModifier, " "},
        {Qt::Key_Return, Qt::NoModifier, "\r"},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r"},
        {Qt::Key_Tab, Qt::NoModifier, "\t"},
        {Qt::Key_Backtab, Qt::ShiftModifier, ""},
        {Qt::Key_Left, Qt::NoModifier, ""},
        {Qt::Key_Right, Qt::NoModifier, ""},
        {Qt::Key_Up, Qt::NoModifier, ""},
        {Qt::Key_Down, Qt::NoModifier, ""},
    }};
    const auto [Key, Modifiers, Text] = Keys[Below(int(Keys.size()))];
    QWidget *Focus = Form->focusWidget();
    Note(QStringLiteral("key %1 on %2").arg(QKeySequence(Key).toString(), Focus ? Focus->objectName() : "nothing"));
    // Space and Enter press the focused tile as a click would.
    const bool Press = Key == Qt::Key_Space || Key == Qt::Key_Return || Key == Qt::Key_Enter;
    const int Cell = int(std::find(Tiles.begin(), Tiles.end(), Focus) - Tiles.begin()) + 1;
    if (Press && Cell <= CellCount && Playable)
        ExpectMove(Cell);
    for (QEvent::Type Type : {QEvent::KeyPress, QEvent::KeyRelease})
        qt_handleKeyEvent(Form->windowHandle(), Type, Key, Qt::KeyboardModifiers(Modifiers), QString::fromLatin1(Text));
}

void TestMonkey::Tick()
{
    // Runs after the window's own handler of the same tick.
    Note(QStringLiteral("tick"));
    bool Solved = true;
    for (int Cell = 1; Cell <= CellCount; ++Cell)
        Solved = Solved && Expected[Cell - 1] == QString::fromStdString(SolvedLabel(Cell));
    if (Solved) {
        Running = Playable = false;
        ++Wins;
    } else {
        ++Counted;
        TimeText = QStringLiteral("%1c.").arg(Counted);
    }
}

void TestMonkey::ChooseLevel()
{
    const int Level = Below(10) + 1;
    Note(QStringLiteral("level %1").arg(Level));
    ClickAt(Form->findChild<QRadioButton *>(QStringLiteral("RadioButton%1").arg(Level)), QPoint(6, 8));
}

void TestMonkey::ChooseStart()
{
    ChooseLevel();
    // Now and then a time of day whose pieces do not convert, which START
    // reports and leaves where it stood: the board in order and playable,
    // the clock stopped.
    const bool Fails = Below(40) == 0;
    HeldTime = Fails ? QString::fromLatin1(FailingTime)
                     : QStringLiteral("%1:%2:%3").arg(Below(24), 2, 10, QLatin1Char('0'))
                           .arg(Below(60), 2, 10, QLatin1Char('0')).arg(Below(60), 2, 10, QLatin1Char('0'));
    Note(QStringLiteral("START at %1").arg(HeldTime));
    EmptyPath = {CellCount};
    if (Fails) {
        ReportCatcher Report;
        ClickCommand("N5");
        if (!Report.Seen)
            StartFault = QStringLiteral("START at a time that does not convert was not reported");
        else if (Report.Text != QStringLiteral("'9:' is not a valid integer value."))
            StartFault = QStringLiteral("START reported \"%1\"").arg(Report.Text);
        for (int Cell = 1; Cell <= CellCount; ++Cell)
            Expected[Cell - 1] = QString::fromStdString(SolvedLabel(Cell));
        Running = false;
    } else {
        ClickCommand("N5");
        for (int Cell = 1; Cell <= CellCount; ++Cell)
            Expected[Cell - 1] = Tile(Cell)->text(); // the shuffle's own result; its invariants are checked
        // The first move of a shuffle fills the last cell, and the last cell
        // is never picked, so nothing leaves it again.
        if (const QString Last = Tile(CellCount)->text(); Last != QLatin1String("12") && Last != QLatin1String("15"))
            StartFault = QStringLiteral("START left \"%1\" in the last cell").arg(Last);
        Running = true;
    }
    Playable = true;
    Counted = 0;
}

void TestMonkey::OpenAbout()
{
    Note(QStringLiteral("About"));
    ClickCommand("N4");
}

void TestMonkey::CloseAbout()
{
    // As its close box would.
    Note(QStringLiteral("close About"));
    for (QWidget *Window : OtherWindows())
        Window->close();
}

QString TestMonkey::Fault() const
{
    if (!StartFault.isEmpty())
        return StartFault;
    if (const QString Report = ReportWatch::Unexpected(); !Report.isEmpty())
        return QStringLiteral("an error report \"%1\" came").arg(Report);

    QStringList Captions;
    for (TButton *T : Tiles)
        Captions << T->text();
    Captions.sort();
    QStringList Whole{QString()};
    for (int Number = 1; Number <= 15; ++Number)
        Whole << QString::number(Number);
    Whole.sort();
    if (Captions != Whole)
        return QStringLiteral("the captions are not \"1\" to \"15\" and one empty");

    for (int Cell = 1; Cell <= CellCount; ++Cell) {
        if (Tile(Cell)->isEnabled() != Playable)
            return QStringLiteral("T%1 is %2").arg(Cell).arg(Playable ? "disabled" : "enabled");
        if (Tile(Cell)->text() != Expected[Cell - 1])
            return QStringLiteral("T%1 shows \"%2\", not \"%3\"").arg(Cell).arg(Tile(Cell)->text(), Expected[Cell - 1]);
    }
    if (Timer1->isActive() != Running)
        return Running ? QStringLiteral("the clock stopped while the game runs")
                       : QStringLiteral("the clock runs while no game does");
    if (Form->Seconds != Counted)
        return QStringLiteral("Seconds is %1 after %2 counting ticks").arg(Form->Seconds).arg(Counted);
    if (Edit1->text() != TimeText)
        return QStringLiteral("the time field shows \"%1\", not \"%2\"").arg(Edit1->text(), TimeText);
    if (QWidget *Focus = Form->focusWidget(); Focus && !Focus->isEnabled())
        return QStringLiteral("the focus rests on the disabled %1").arg(Focus->objectName());
    if (QApplication::activeModalWidget())
        return QStringLiteral("a modal window is left open");
    if (OtherWindows().size() > 1)
        return QStringLiteral("%1 windows besides the main one").arg(OtherWindows().size());
    return {};
}

void TestMonkey::ClickAt(QWidget *Widget, QPoint Where)
{
    QWindow *Window = Form->windowHandle();
    const QPointF Local = Widget->mapTo(Form.get(), Where);
    const QPointF Global = Window->mapToGlobal(Local);
    Clock += 1000; // clicks a second apart never make a double click
    qt_handleMouseEvent(Window, Local, Global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {}, Clock);
    qt_handleMouseEvent(Window, Local, Global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {}, Clock + 80);
}

void TestMonkey::ClickCommand(const char *Name)
{
    ClickAt(CommandBar(Form.get()), CommandPlace(Form.get(), Name));
}

QWidgetList TestMonkey::OtherWindows() const
{
    QWidgetList Others;
    for (QWidget *Window : QApplication::topLevelWidgets())
        if (Window->isVisible() && Window != Form.get())
            Others << Window;
    return Others;
}

QString TestMonkey::Board() const
{
    return ShownBoard(Form.get());
}

QTEST_MAIN(TestMonkey)
#include "tst_Monkey.moc"
