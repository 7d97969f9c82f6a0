// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Unit1.h"

#include "AccessibilityActive.h"
#include "AfterMenuBar.h"
#include "Announcer.h"
#include "CompactRadioStyle.h"
#include "ErrorReport.h"
#include "Fonts.h"
#include "LoneAltMenu.h"
#include "NewGame.h"
#include "OneRadioGroup.h"
#include "PixelArt.h"
#include "ReadableColours.h"
#include "ReadOnlyText.h"
#include "Spoken.h"
#include "TitleBar.h"
#include "TitleBarChoice.h"
#include "Unit2.h"
#include "WindowStates.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QTimer>

#include <utility>

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *Parent)
    : QMainWindow(Parent)
    , Timer1(new QTimer(this))
{
    setupUi(this);
    Tiles = {T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15, T16};
    Levels = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5,
              RadioButton6, RadioButton7, RadioButton8, RadioButton9, RadioButton10};

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    // The field shows ticks, and a player holds it against a watch: the
    // default coarse timer runs about 1 % slow.
    Timer1->setTimerType(Qt::PreciseTimer);

    // Handlers are wired here from one table, never by name: T1Click and its
    // kin do not follow Qt's on_<object>_<signal> pattern.
    const std::array<std::pair<TButton *, Handler>, 16> TileHandlers{{
        {T1, &TForm1::T1Click},   {T2, &TForm1::T2Click},   {T3, &TForm1::T3Click},   {T4, &TForm1::T4Click},
        {T5, &TForm1::T5Click},   {T6, &TForm1::T6Click},   {T7, &TForm1::T7Click},   {T8, &TForm1::T8Click},
        {T9, &TForm1::T9Click},   {T10, &TForm1::T10Click}, {T11, &TForm1::T11Click}, {T12, &TForm1::T12Click},
        {T13, &TForm1::T13Click}, {T14, &TForm1::T14Click}, {T15, &TForm1::T15Click}, {T16, &TForm1::T16Click},
    }};
    for (const auto &[Tile, Run] : TileHandlers)
        Wire(Tile, &QPushButton::clicked, Run);
    Wire(Timer1, &QTimer::timeout, &TForm1::Timer1Timer);
    Wire(N2, &QAction::triggered, &TForm1::N2Click);
    Wire(N4, &QAction::triggered, &TForm1::N4Click);
    Wire(N5, &QAction::triggered, &TForm1::N5Click);

    ApplyLook();
    KeepNormalAndOnScreen(this);
    KeepCheckedRadioTheTabStop();
    LetArrowsWalkTheBoard();
    LetF10OpenTheMenu();
    OnceAccessibilityActive(this, [this] { TellWhatIsHeard(); });

    Form1 = this;
    BindWindow(this);
}

TForm1::~TForm1()
{
    if (Form1 == this) {
        Form1 = nullptr;
        BindWindow(nullptr);
    }
}

template <typename Sender, typename Signal>
void TForm1::Wire(Sender *Source, Signal Event, Handler Run)
{
    connect(Source, Event, this, [this, Run] { RunHandler([this, Run] { (this->*Run)(); }); });
}

void TForm1::ApplyLook()
{
    // Fonts and colours name the desktop's roles, which a .ui file cannot,
    // and pixel heights, which it cannot either.
    setFont(SansFont(11));
    MainMenu1->setFont(font()); // so the three commands stand side by side in 205 pixels

    ClientArea->setAutoFillBackground(true);
    FollowPalette(this, [this] { ApplyColours(); });
    QFont LevelFont = SansFont(11);
    LevelFont.setUnderline(true);
    auto *LevelStyle = new CompactRadioStyle;
    LevelStyle->setParent(this);
    for (QRadioButton *Level : Levels) {
        Level->setFont(LevelFont);
        Level->setStyle(LevelStyle);
    }

    QFont TileFont = SansFont(32);
    TileFont.setBold(true);
    for (TButton *Tile : Tiles)
        Tile->setFont(TileFont);

    Edit1->setFont(TimeFieldFont());

    setWindowIcon(WholePixelIcon(QStringLiteral(":/pictures/Board.xpm")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The client area is what lies under the menu bar.
    setFixedSize(205, 278 + MainMenu1->sizeHint().height());
    if (OwnTitleBars())
        GiveOwnTitleBar(this);
    move(74, 183);
}

void TForm1::ApplyColours()
{
    // The desktop's roles the layout names, each moved only as far as it
    // must be to stay readable on what lies behind it.
    const QPalette Desktop = QApplication::palette();
    const QColor Client = Desktop.color(QPalette::Link); // the desktop's hot-tracking colour
    QPalette Ground = ClientArea->palette();
    Ground.setColor(QPalette::Window, Client);
    ClientArea->setPalette(Ground);

    // Caption and level texts take the colour of a text field's background.
    ShowReadable(GroupBox1, QPalette::All, QPalette::WindowText, Desktop.color(QPalette::Base), Client);
    // The time field and its label stay greyed, as the desktop shows
    // disabled text, only darker or lighter where that grey would not read.
    ShowReadable(Edit1Label, QPalette::Disabled, QPalette::WindowText,
                 Desktop.color(QPalette::Disabled, QPalette::WindowText), Client);
    ShowReadable(Edit1, QPalette::Disabled, QPalette::Text, Desktop.color(QPalette::Disabled, QPalette::Text),
                 Desktop.color(QPalette::Disabled, QPalette::Base));
    // Greyed tiles, the first thing a player sees, keep the desktop's grey
    // where their large numbers read, and are moved only that far: still
    // far fainter than a tile in play.
    const QColor Face = ButtonFace(T1, Desktop, QPalette::Disabled);
    ShowReadable(T1, QPalette::Disabled, QPalette::ButtonText, Desktop.color(QPalette::Disabled, QPalette::ButtonText),
                 Face, LargeTextContrast);
    // The tiles are greyed alike: the search for the colour runs once, not
    // sixteen times (it was most of what the colour rule cost at start).
    for (TButton *Tile : Tiles)
        Tile->setPalette(T1->palette());
    // The level buttons' circles are filled with the text-field colour,
    // which must stand out from the ground they are drawn on.
    ShowReadable(GroupBox1, QPalette::All, QPalette::Base, Desktop.color(QPalette::Base), Client, LargeTextContrast);
}

void TForm1::changeEvent(QEvent *Event)
{
    // Minimizing the main window minimizes the whole program.
    if (Event->type() == QEvent::WindowStateChange && AboutBox)
        AboutBox->FollowMainWindow(isMinimized());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Orca 48 (Debian 13) reads the window's first activation as the focus
    // it already has, without its description: how a game begins is then
    // announced, once. (Orca 43, with Qt 6.4, reads the description.)
    if (Event->type() == QEvent::ActivationChange && isActiveWindow())
        TellStartHintOnce();
#endif
    QMainWindow::changeEvent(Event);
}

void TForm1::KeepCheckedRadioTheTabStop()
{
    // Tab enters the level group only at its checked button; a click still
    // focuses any of them, and the arrow keys move among them.
    for (QRadioButton *Level : Levels) {
        auto Follow = [Level](bool Checked) { Level->setFocusPolicy(Checked ? Qt::StrongFocus : Qt::ClickFocus); };
        Follow(Level->isChecked());
        connect(Level, &QRadioButton::toggled, Level, Follow);
    }
}

void TForm1::LetArrowsWalkTheBoard()
{
    struct Step
    {
        Qt::Key Arrow;
        int RowStep, ColumnStep;
    };
    static constexpr Step Steps[]{{Qt::Key_Up, -1, 0}, {Qt::Key_Down, 1, 0}, {Qt::Key_Left, 0, -1}, {Qt::Key_Right, 0, 1}};
    for (int Cell = 1; Cell <= CellCount; ++Cell)
        for (const Step &S : Steps)
            if (const int Next = CellBeside(Cell, S.RowStep, S.ColumnStep))
                Tiles[Cell - 1]->SetArrowTarget(S.Arrow, Tiles[Next - 1]);
}

void TForm1::LetF10OpenTheMenu()
{
    // F10 opens the menu bar on the desktops the game runs on (GTK's
    // programs among them), and a player who plays by ear tries it first.
    // It does what a lone Alt does: the menu bar takes the focus at its first
    // command, and Escape, Alt or F10 gives the focus back.
    auto *Alt = new LoneAltMenu(this);
    auto *F10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(F10, &QShortcut::activated, Alt, &LoneAltMenu::Toggle);
}

void TForm1::TellWhatIsHeard()
{
    // What the window shows by place a screen reader is told in words.
    Speaker = new Announcer(this);
    setAccessibleDescription(QStringLiteral("СТАРТ в меню (F10 или Alt+С) начинает игру"));
    for (int Cell = 1; Cell <= CellCount; ++Cell) {
        TButton *Tile = Tiles[Cell - 1];
        Tile->SetCaption(Tile->text()); // names the empty place
        Tile->setAccessibleDescription(CellPlaceSpoken(Cell));
        Wire(Tile, &TButton::EdgeReached, &TForm1::TellEdge);
    }
    // The field has a name of its own, and "Время:" above it labels
    // nothing: Orca 51 leaves a label of anything shown out of flat review,
    // and reads the field without it, so the review would read the time
    // with no "Время:" on the line above.
    ShowAsReadOnlyText(Edit1);
    Edit1->setAccessibleDescription(TimeTextSpoken(Edit1->text()));
    ShowAsOneRadioGroup(GroupBox1);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A reader that came after the window's first activation hears the hint
    // on this one.
    if (isActiveWindow())
        TellStartHintOnce();
#endif
}

void TForm1::TellStartHintOnce()
{
    if (Speaker && !std::exchange(StartHintTold, true))
        Speaker->Announce(accessibleDescription());
}

void TForm1::TellEdge()
{
    Speaker->Announce(QStringLiteral("край"));
}

void TForm1::TellMove(const TileMove &Made)
{
    if (Speaker)
        Speaker->Announce(MoveSpoken(Made));
}

void TForm1::TellNewGame(int Level)
{
    if (Speaker)
        Speaker->Announce(NewGameSpoken(Level));
}

void TForm1::TellTick(const TickResult &Tick)
{
    if (Speaker && Tick.Won)
        Speaker->Announce(WinSpoken(Tick.Seconds));
}

CellLabel TForm1::TileCaption(int Cell) const
{
    return Tiles.at(Cell - 1)->text().toStdString();
}

void TForm1::SetTileCaption(int Cell, const CellLabel &Caption)
{
    Tiles.at(Cell - 1)->SetCaption(QString::fromStdString(Caption));
}

bool TForm1::TileEnabled(int Cell) const
{
    return Tiles.at(Cell - 1)->isEnabled();
}

void TForm1::SetTileEnabled(int Cell, bool Enabled)
{
    Tiles.at(Cell - 1)->setEnabled(Enabled);
}

bool TForm1::RadioChecked(int Level) const
{
    return Levels.at(Level - 1)->isChecked();
}

void TForm1::SetTimeText(const std::string &Text)
{
    Edit1->setText(QString::fromStdString(Text));
    if (Speaker)
        Edit1->setAccessibleDescription(TimeTextSpoken(Edit1->text()));
    // Show the leading digits; a text too long for the field is cut at the
    // right rather than scrolled to its end.
    Edit1->setCursorPosition(0);
}

bool TForm1::StartTimer()
{
    Timer1->start();
    // A timer Qt refuses (its object's thread has no event loop, say) still
    // reads as active, with the id 0 that no running timer has.
    if (Timer1->timerId() > 0)
        return true;
    Timer1->stop(); // so that it no longer reads as running
    return false;
}

void TForm1::StopTimer()
{
    Timer1->stop();
}

void TForm1::T1Click() { TellMove(MoveTile(1)); }
void TForm1::T2Click() { TellMove(MoveTile(2)); }
void TForm1::T3Click() { TellMove(MoveTile(3)); }
void TForm1::T4Click() { TellMove(MoveTile(4)); }
void TForm1::T5Click() { TellMove(MoveTile(5)); }
void TForm1::T6Click() { TellMove(MoveTile(6)); }
void TForm1::T7Click() { TellMove(MoveTile(7)); }
void TForm1::T8Click() { TellMove(MoveTile(8)); }
void TForm1::T9Click() { TellMove(MoveTile(9)); }
void TForm1::T10Click() { TellMove(MoveTile(10)); }
void TForm1::T11Click() { TellMove(MoveTile(11)); }
void TForm1::T12Click() { TellMove(MoveTile(12)); }
void TForm1::T13Click() { TellMove(MoveTile(13)); }
void TForm1::T14Click() { TellMove(MoveTile(14)); }
void TForm1::T15Click() { TellMove(MoveTile(15)); }
void TForm1::T16Click() { TellMove(MoveTile(16)); }

void TForm1::Timer1Timer() { TellTick(ClockTick()); }
void TForm1::N2Click() { close(); }
void TForm1::N4Click() { RunAfterMenuBar(MainMenu1, [] { if (AboutBox) AboutBox->Present(); }); }
void TForm1::N5Click() { TellNewGame(NewGame()); }
