// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "ClockTick.h"

#include "Board.h"
#include "Window.h"

#include <limits>

std::string ElapsedText(std::int32_t Seconds)
{
    return std::to_string(Seconds) + "c.";
}

TickResult ClockTick()
{
    GameWindow &W = Form();
    if (IsSolved()) {
        // The window shows the win only as the stopped clock and the
        // disabled tiles; the time field keeps the last counted second.
        W.StopTimer();
        for (int Cell = 1; Cell <= CellCount; ++Cell)
            W.SetTileEnabled(Cell, false);
        return {true, W.Seconds};
    }
    // The count stops at the largest number the field holds (68 years of
    // play) rather than wrap to a negative time.
    if (W.Seconds < std::numeric_limits<std::int32_t>::max())
        ++W.Seconds;
    W.SetTimeText(ElapsedText(W.Seconds));
    return {false, W.Seconds};
}
