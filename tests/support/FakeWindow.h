// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Board.h"
#include "Window.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string>

// The game window as plain data, recording what the rules did to it.
class FakeWindow : public GameWindow
{
public:
    std::array<CellLabel, CellCount> Captions{};
    std::array<bool, CellCount> Enabled{};
    int CheckedLevel = 1; // 0: none checked
    std::string TimeText = "0c.";
    bool TimerRunning = false;
    bool TimerAvailable = true; // false: the desktop has no timer to give

    FakeWindow()
    {
        for (int Cell = 1; Cell <= CellCount; ++Cell)
            Captions[Cell - 1] = SolvedLabel(Cell);
    }

    CellLabel TileCaption(int Cell) const override { return Captions.at(Cell - 1); }
    void SetTileCaption(int Cell, const CellLabel &Caption) override
    {
        Captions.at(Cell - 1) = Caption;
    }
    bool TileEnabled(int Cell) const override { return Enabled.at(Cell - 1); }
    void SetTileEnabled(int Cell, bool On) override { Enabled.at(Cell - 1) = On; }
    bool RadioChecked(int Level) const override { return Level == CheckedLevel; }
    void SetTimeText(const std::string &Text) override { TimeText = Text; }
    bool StartTimer() override { return TimerRunning = TimerAvailable; }
    void StopTimer() override { TimerRunning = false; }

    bool AllEnabled(bool On) const
    {
        for (bool E : Enabled)
            if (E != On)
                return false;
        return true;
    }

    // Boards are written row by row, "-" for the empty place:
    // "1 2 3 4/5 6 7 8/9 10 11 12/13 14 15 -".
    void SetBoard(std::string Rows)
    {
        std::replace(Rows.begin(), Rows.end(), '/', ' ');
        std::istringstream In(Rows);
        std::string Label;
        for (int Cell = 1; Cell <= CellCount; ++Cell) {
            In >> Label;
            Captions[Cell - 1] = Label == "-" ? CellLabel() : Label;
        }
    }

    std::string Board() const
    {
        std::string Rows;
        for (int Cell = 1; Cell <= CellCount; ++Cell) {
            Rows += Captions[Cell - 1].empty() ? "-" : Captions[Cell - 1];
            Rows += Cell == CellCount ? "" : Cell % BoardSide == 0 ? "/" : " ";
        }
        return Rows;
    }
};

constexpr const char *Solved = "1 2 3 4/5 6 7 8/9 10 11 12/13 14 15 -";
