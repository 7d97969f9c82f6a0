// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "ClockTick.h"

#include "Board.h"
#include "Window.h"

std::string ElapsedText(std::int32_t Seconds)
{
    return std::to_string(Seconds) + "c.";
}

void ClockTick()
{
    GameWindow &W = Form();
    if (IsSolved()) {
        // The win shows only as the stopped clock and the disabled tiles;
        // the time field keeps the last counted second.
        W.StopTimer();
        for (int Cell = 1; Cell <= CellCount; ++Cell)
            W.SetTileEnabled(Cell, false);
        return;
    }
    ++W.Seconds;
    W.SetTimeText(ElapsedText(W.Seconds));
}
