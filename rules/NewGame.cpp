// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "NewGame.h"

#include "Board.h"
#include "Failure.h"
#include "PickCell.h"
#include "Window.h"

#include <array>

std::uint8_t ShuffleLengthOf(int Level)
{
    // Five moves a level up to 5, ten a level from there to 10.
    static constexpr std::array<std::uint8_t, LevelCount> Lengths{20, 25, 30, 35, 40, 50, 60, 70, 80, 90};
    return Level >= 1 && Level <= LevelCount ? Lengths[Level - 1] : 0;
}

int CheckedLevel()
{
    int Checked = 0;
    for (int Level = 1; Level <= LevelCount; ++Level)
        if (Form().RadioChecked(Level))
            Checked = Level;
    return Checked;
}

std::uint8_t ShuffleLength()
{
    return ShuffleLengthOf(CheckedLevel());
}

int NewGame()
{
    GameWindow &W = Form();
    W.StopTimer();
    W.Seconds = 0; // the time field keeps the old game's text until the first tick
    // The tiles are always enabled and disabled together, so T1 speaks for all.
    if (!W.TileEnabled(1))
        for (int Cell = 1; Cell <= CellCount; ++Cell)
            W.SetTileEnabled(Cell, true);
    SetSolvedArrangement();

    // Pick cells as a player would and count only the picks that moved a
    // tile. Every board reached this way is solvable. The loop ends: the
    // empty place always has a neighbour among cells 1 to 15.
    const int Level = CheckedLevel();
    const std::uint8_t Length = ShuffleLengthOf(Level);
    for (std::uint8_t Moves = 0; Moves < Length;) {
        const Snapshot Before = TakeSnapshot();
        ++Moves;
        PickCell();
        MoveTile(W.CellNo);
        if (BoardEquals(Before))
            --Moves;
    }

    if (!W.StartTimer())
        throw EFailure("Not enough timers available");
    return Level;
}
