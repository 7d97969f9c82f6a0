// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Window.h"

#include <array>

// Cells are numbered 1 to 16 row by row from the top left.
constexpr int CellCount = 16;
constexpr int BoardSide = 4;

// The sixteen labels as they stood at one moment, cell 1 first.
using Snapshot = std::array<CellLabel, CellCount>;

// The cells a tile in Cell may slide to, in the order the move rule tries
// them: above, left, right, below (which is ascending cell number). Empty for
// a number off the board. A value, so the shuffle loop allocates nothing.
struct NeighbourList
{
    std::array<int, 4> Cells{};
    int Count = 0;

    const int *begin() const { return Cells.data(); }
    const int *end() const { return Cells.data() + Count; }
};
NeighbourList Neighbours(int Cell);

// The cell RowStep rows down and ColumnStep columns right of Cell, or 0 when
// that lies off the board: rows do not wrap into each other.
int CellBeside(int Cell, int RowStep, int ColumnStep);

// "1" to "15" for cells 1 to 15, the empty text for cell 16.
CellLabel SolvedLabel(int Cell);

// What one MoveTile did: the tile that slid from cell From into the empty
// place at cell To, or nothing (To is 0). The window tells a player by ear
// from this alone.
struct TileMove
{
    CellLabel Tile;
    int From = 0;
    int To = 0;

    bool Moved() const { return To != 0; }
};

// Slides the tile of Cell into the empty place when that is a neighbour;
// otherwise, and for any number off the board, changes nothing.
TileMove MoveTile(int Cell);

bool IsSolved();
void SetSolvedArrangement();

Snapshot TakeSnapshot();
bool BoardEquals(const Snapshot &Shot);
