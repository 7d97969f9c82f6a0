// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Board.h"
#include "ClockTick.h"
#include "Window.h"
#include "ui_Unit1.h"

#include <QMainWindow>

#include <array>

class Announcer;
class QTimer;

// The main window. Its tile captions are the board, its tile buttons' enabled
// state says whether a game can be played, and Timer1 runs while one is.
// It is the rules' window: every handler is one call into the rules.
class TForm1 : public QMainWindow, public GameWindow, private Ui::TForm1
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *Parent = nullptr);
    ~TForm1() override;

    CellLabel TileCaption(int Cell) const override;
    void SetTileCaption(int Cell, const CellLabel &Caption) override;
    bool TileEnabled(int Cell) const override;
    void SetTileEnabled(int Cell, bool Enabled) override;
    bool RadioChecked(int Level) const override;
    void SetTimeText(const std::string &Text) override;
    bool StartTimer() override;
    void StopTimer() override;

protected:
    void changeEvent(QEvent *Event) override;

private:
    void T1Click();
    void T2Click();
    void T3Click();
    void T4Click();
    void T5Click();
    void T6Click();
    void T7Click();
    void T8Click();
    void T9Click();
    void T10Click();
    void T11Click();
    void T12Click();
    void T13Click();
    void T14Click();
    void T15Click();
    void T16Click();
    void Timer1Timer();
    void N2Click();
    void N4Click();
    void N5Click();

    using Handler = void (TForm1::*)();
    template <typename Sender, typename Signal>
    void Wire(Sender *Source, Signal Event, Handler Run);
    void ApplyLook();
    void ApplyColours();
    void KeepCheckedRadioTheTabStop();
    void LetArrowsWalkTheBoard();
    void LetF10OpenTheMenu();
    void TellWhatIsHeard();
    void TellStartHintOnce();
    void TellEdge();
    void TellMove(const TileMove &Made);
    void TellNewGame(int Level);
    void TellTick(const TickResult &Tick);

    QTimer *Timer1;
    Announcer *Speaker = nullptr; // there once a screen reader listens
    bool StartHintTold = false; // the window's description announced on its first activation
    std::array<TButton *, 16> Tiles;
    std::array<QRadioButton *, 10> Levels;
};

// The one main window, while it exists.
extern TForm1 *Form1;
