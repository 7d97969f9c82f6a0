// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Board.h"
#include "BoardText.h"
#include "Window.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

// The game window as plain data, recording what the rules did to it.
class FakeWindow : public GameWindow
{
public:
    Snapshot Captions{};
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

    // Boards as BoardText writes them. A text that is not a whole board is
    // a fault of the test, not a board.
    void SetBoard(const std::string &Rows)
    {
        const std::optional<Snapshot> Board = BoardFromText(Rows);
        if (!Board)
            throw std::invalid_argument("not a board of sixteen cells: \"" + Rows + "\"");
        Captions = *Board;
    }

    std::string Board() const { return BoardText(Captions); }
};

constexpr const char *Solved = "1 2 3 4/5 6 7 8/9 10 11 12/13 14 15 -";
