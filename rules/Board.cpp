// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Board.h"

NeighbourList Neighbours(int Cell)
{
    NeighbourList Result;
    if (Cell < 1 || Cell > CellCount)
        return Result;
    // Counting from 0 makes the division give rows and columns: cell 7 is row 1, column 2, so its
    // neighbours come out as 3, 6, 8, 11.
    const int Row = (Cell - 1) / BoardSide;
    const int Column = (Cell - 1) % BoardSide;
    auto Add = [&Result](int Next) { Result.Cells[Result.Count++] = Next; };
    if (Row > 0)
        Add(Cell - BoardSide);
    if (Column > 0)
        Add(Cell - 1);
    if (Column < BoardSide - 1)
        Add(Cell + 1);
    if (Row < BoardSide - 1)
        Add(Cell + BoardSide);
    return Result;
}

int CellBeside(int Cell, int RowStep, int ColumnStep)
{
    // Tested before the steps are added: cell 0 would give row 0, column -1, and one column right
    // of that would pass as cell 1.
    if (Cell < 1 || Cell > CellCount)
        return 0;
    const int Row = (Cell - 1) / BoardSide + RowStep;
    const int Column = (Cell - 1) % BoardSide + ColumnStep;
    // Each axis is checked by itself: one column right of cell 4 is row 0, column 4, which the
    // formula below would number as cell 5.
    if (Row < 0 || Row >= BoardSide || Column < 0 || Column >= BoardSide)
        return 0;
    return Row * BoardSide + Column + 1;
}

CellLabel SolvedLabel(int Cell)
{
    return Cell == CellCount ? CellLabel() : std::to_string(Cell);
}

TileMove MoveTile(int Cell)
{
    GameWindow &W = Form();
    TileMove Made;
    // Every neighbour is tried, even after a move: with one empty place on
    // the board no second one can be empty, so at most one tile moves.
    for (int Next : Neighbours(Cell)) {
        if (W.TileCaption(Next).empty()) {
            // The label is saved before either caption changes. When Cell is itself the empty
            // place, no neighbour is empty and Made stays as it was built.
            Made = {W.TileCaption(Cell), Cell, Next};
            W.SetTileCaption(Next, Made.Tile);
            W.SetTileCaption(Cell, CellLabel());
        }
    }
    return Made;
}

bool IsSolved()
{
    const GameWindow &W = Form();
    for (int Cell = 1; Cell < CellCount; ++Cell)
        if (W.TileCaption(Cell) != SolvedLabel(Cell))
            return false;
    return W.TileCaption(CellCount).empty();
}

void SetSolvedArrangement()
{
    GameWindow &W = Form();
    for (int Cell = 1; Cell <= CellCount; ++Cell)
        W.SetTileCaption(Cell, SolvedLabel(Cell));
}

Snapshot TakeSnapshot()
{
    const GameWindow &W = Form();
    Snapshot Shot;
    for (int Cell = 1; Cell <= CellCount; ++Cell)
        Shot[Cell - 1] = W.TileCaption(Cell);
    return Shot;
}

// NewGame relies on this to tell whether a pick moved a tile.
bool BoardEquals(const Snapshot &Shot)
{
    return TakeSnapshot() == Shot;
}
