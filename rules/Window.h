// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

// The text on a tile: "1" to "15", or empty for the empty place. Always
// compared as text, never as a number.
using CellLabel = std::string;

// The window operations the rules need, and nothing more. The main window
// implements it over its controls; tests implement it over plain arrays.
// Cells and levels are numbered from 1 as the player sees them.
class GameWindow
{
public:
    virtual ~GameWindow() = default;

    virtual CellLabel TileCaption(int Cell) const = 0;
    virtual void SetTileCaption(int Cell, const CellLabel &Caption) = 0;
    virtual bool TileEnabled(int Cell) const = 0;
    virtual void SetTileEnabled(int Cell, bool Enabled) = 0;
    virtual bool RadioChecked(int Level) const = 0;
    virtual void SetTimeText(const std::string &Text) = 0;
    // False when the desktop could not give the window a timer.
    virtual bool StartTimer() = 0;
    virtual void StopTimer() = 0;

    std::int32_t CellNo = 0;   // cell of the last random pick
    std::int32_t Seconds = 0;  // ticks counted in the current game
};

// The rules are global routines over the one main window; start-up binds it
// (tests bind a fake). Binding nullptr unbinds.
void BindWindow(GameWindow *Window);
GameWindow &Form();
