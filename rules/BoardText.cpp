// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "BoardText.h"

#include <algorithm>
#include <sstream>

std::string BoardText(const Snapshot &Board)
{
    std::string Text;
    for (int Cell = 1; Cell <= CellCount; ++Cell) {
        Text += Board[Cell - 1].empty() ? "-" : Board[Cell - 1];
        // No separator follows cell 16, although it too ends a row.
        if (Cell < CellCount)
            Text += Cell % BoardSide == 0 ? "/" : " ";
    }
    return Text;
}

std::optional<Snapshot> BoardFromText(const std::string &Text)
{
    const auto RowMarks = std::count(Text.begin(), Text.end(), '/');
    const bool MarksRows = RowMarks > 0;
    if (MarksRows && RowMarks != BoardSide - 1)
        return std::nullopt;
    std::istringstream Rows(Text);
    std::string Row;
    Snapshot Board;
    int Cell = 0;
    // Without "/" the text splits at line ends, and these lines may hold any number of cells; only
    // the total counts.
    while (std::getline(Rows, Row, MarksRows ? '/' : '\n')) {
        std::istringstream Cells(Row);
        int InRow = 0;
        for (std::string Label; Cells >> Label; ++InRow) {
            // Tested before the write, so a seventeenth label never reaches past the array.
            if (Cell == CellCount)
                return std::nullopt;
            // Labels are taken as they are: repeated ones, or several "-", still make a board.
            Board[Cell++] = Label == "-" ? CellLabel() : Label;
        }
        if (MarksRows && InRow != BoardSide)
            return std::nullopt;
    }
    if (Cell != CellCount)
        return std::nullopt;
    return Board;
}
