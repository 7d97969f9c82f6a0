// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "RulesTest.h"

#include <vector>

// Checks the rules of the board at three levels. Cell geometry is tested on bare cell numbers, 1
// to 16 row by row, with 0 for no cell. Moves and the solved check then run on the fixture's fake
// window, whose board is solved when a test begins, and the last tests turn whole boards into text
// and back. Captions count from 0, so cell 16 is Captions[15], and an empty label there is the
// empty place, written "-" in board text.
TEST(Neighbours, FollowTheBoardEdgesInMoveOrder)
{
    const std::vector<std::vector<int>> Expected{
        {2, 5},     {1, 3, 6},      {2, 4, 7},       {3, 8},
        {1, 6, 9},  {2, 5, 7, 10},  {3, 6, 8, 11},   {4, 7, 12},
        {5, 10, 13}, {6, 9, 11, 14}, {7, 10, 12, 15}, {8, 11, 16},
        {9, 14},    {10, 13, 15},   {11, 14, 16},    {12, 15},
    };
    // Cells count from 1 and Expected from 0, so cell 6 is held against Expected[5], {2, 5, 7,
    // 10}. Vectors compare element by element, so the order above, left, right, below is part of
    // what is checked.
    for (int Cell = 1; Cell <= CellCount; ++Cell) {
        const NeighbourList List = Neighbours(Cell);
        EXPECT_EQ(std::vector<int>(List.begin(), List.end()), Expected[Cell - 1]) << "cell " << Cell;
    }
    // A number off the board must give an empty list, not the neighbours of some other cell.
    for (int OffBoard : {0, 17, -1})
        EXPECT_EQ(Neighbours(OffBoard).Count, 0) << OffBoard;
}

TEST(CellBeside, StepsWithinTheBoardWithoutWrapping)
{
    struct Case
    {
        // Expected is 0 where the step leads off the board.
        int Cell, RowStep, ColumnStep, Expected;
    };
    // Adding steps to the cell number is not enough: 4 + 1 and 5 - 1 both give real cells, but in
    // another row, so the column has to be checked by itself. Steps may be longer than one: cell
    // 13 is row 4, column 1, and three rows up and three columns right is row 1, column 4, which
    // is cell 4.
    const Case Cases[]{
        {6, -1, 0, 2}, {6, 1, 0, 10}, {6, 0, -1, 5}, {6, 0, 1, 7}, // all four ways from the middle
        {1, -1, 0, 0}, {1, 0, -1, 0},                              // top left corner
        {16, 1, 0, 0}, {16, 0, 1, 0},                              // bottom right corner
        {4, 0, 1, 0},  {5, 0, -1, 0},                              // no wrap between rows
        {13, -3, 3, 4},                                            // across the board
        {0, 0, 1, 0},  {17, -1, 0, 0},                             // off the board to begin with
    };
    for (const Case &C : Cases)
        EXPECT_EQ(CellBeside(C.Cell, C.RowStep, C.ColumnStep), C.Expected)
            << C.Cell << " by " << C.RowStep << "," << C.ColumnStep;
}

TEST(SolvedLabel, IsTheCellNumberButForTheLastCell)
{
    EXPECT_EQ(SolvedLabel(1), "1");
    EXPECT_EQ(SolvedLabel(15), "15");
    EXPECT_EQ(SolvedLabel(16), "");
}

// A move and what MoveTile reports of it: the tile and the cell it went to,
// or no tile and cell 0 when nothing moved.
struct MoveCase
{
    const char *Name;
    const char *Before;
    int Cell;
    const char *After;
    const char *Tile;
    // Also decides what is expected of From and Moved(): with 0 here both must say that nothing
    // moved.
    int To;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of MoveCase; without
// it a failure would print the struct as raw bytes.
void PrintTo(const MoveCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

class MoveTileTest : public RulesTest, public ::testing::WithParamInterface<MoveCase>
{
};

TEST_P(MoveTileTest, MovesOnlyATileBesideTheEmptyPlaceAndSaysWhere)
{
    const MoveCase &Case = GetParam();
    Window.SetBoard(Case.Before);
    const TileMove Made = MoveTile(Case.Cell);
    EXPECT_EQ(Window.Board(), Case.After);
    EXPECT_EQ(Made.Tile, Case.Tile);
    EXPECT_EQ(Made.To, Case.To);
    // A refused move reports From as 0, not the cell asked for: cell 11 of the solved board gives
    // 0, while cell 12 gives 12.
    EXPECT_EQ(Made.From, Case.To ? Case.Cell : 0);
    EXPECT_EQ(Made.Moved(), Case.To != 0);
}

// The empty place is cell 5, next to cell 4 by number but at the other end of the next row, which
// is what the wrap case needs.
constexpr const char *EmptyFirstInRow2 = "1 2 3 4/- 6 7 8/9 10 11 12/13 14 15 5";

// In Solved the empty place is cell 16, so only cells 12 and 15 can move. Cell 8 is in the same
// column but two rows away, and a move slides one tile, never a pair.
INSTANTIATE_TEST_SUITE_P(
    Board, MoveTileTest,
    ::testing::Values(
        MoveCase{"AboveIntoEmpty", Solved, 12, "1 2 3 4/5 6 7 8/9 10 11 -/13 14 15 12", "12", 16},
        MoveCase{"LeftIntoEmpty", Solved, 15, "1 2 3 4/5 6 7 8/9 10 11 12/13 14 - 15", "15", 16},
        MoveCase{"DiagonalStays", Solved, 11, Solved, "", 0},
        MoveCase{"EmptyCellStays", Solved, 16, Solved, "", 0},
        MoveCase{"NoWrapFromRowEnd", EmptyFirstInRow2, 4, EmptyFirstInRow2, "", 0},
        MoveCase{"RightIntoEmpty", EmptyFirstInRow2, 6, "1 2 3 4/6 - 7 8/9 10 11 12/13 14 15 5", "6", 5},
        MoveCase{"DownIntoEmpty", "- 2 3 4/1 6 7 8/9 10 11 12/13 14 15 5", 5, EmptyFirstInRow2, "1", 1},
        MoveCase{"UpIntoEmpty", EmptyFirstInRow2, 9, "1 2 3 4/9 6 7 8/- 10 11 12/13 14 15 5", "9", 5},
        MoveCase{"NoSlideOfTwo", Solved, 8, Solved, "", 0},
        MoveCase{"CellZero", Solved, 0, Solved, "", 0},
        MoveCase{"CellSeventeen", Solved, 17, Solved, "", 0},
        MoveCase{"NegativeCell", Solved, -4, Solved, "", 0}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST_F(RulesTest, BlankLabelIsNotTheEmptyPlace)
{
    // Labels are text: a blank label is a tile, not the empty place.
    Window.Captions[15] = " ";
    // With " " in cell 16 no cell is empty, so tile 12 has nowhere to go.
    MoveTile(12);
    EXPECT_EQ(Window.Captions[11], "12");
    EXPECT_FALSE(IsSolved());
}

TEST_F(RulesTest, IsSolvedOnlyInTheSolvedArrangement)
{
    EXPECT_TRUE(IsSolved());
    MoveTile(15);
    EXPECT_FALSE(IsSolved());
    // Tile 15 now lies in cell 16, so naming that cell slides it back.
    MoveTile(16);
    EXPECT_TRUE(IsSolved());

    const char *Unsolved[]{
        "2 1 3 4/5 6 7 8/9 10 11 12/13 14 15 -",
        "1 2 3 4/5 6 7 8/9 10 11 12/13 14 - 15",
        "1 2 3 4/5 6 7 8/9 10 11 12/14 15 13 -", // only the bottom row out of order
    };
    for (const char *Board : Unsolved) {
        Window.SetBoard(Board);
        EXPECT_FALSE(IsSolved()) << Board;
    }
    Window.SetBoard(Solved);
    Window.Captions[0] = "01"; // text, not numbers
    EXPECT_FALSE(IsSolved());
}

TEST_F(RulesTest, SolvedArrangementAndSnapshots)
{
    Window.SetBoard("- 7 14 6/1 5 11 8/13 3 2 4/15 9 10 12");
    // The snapshot must be a copy: if it followed the window, it would still equal the board after
    // SetSolvedArrangement.
    const Snapshot Shuffled = TakeSnapshot();
    EXPECT_TRUE(BoardEquals(Shuffled));

    SetSolvedArrangement();
    EXPECT_EQ(Window.Board(), Solved);
    EXPECT_FALSE(BoardEquals(Shuffled));
}

TEST(BoardText, WritesAndReadsBackEveryBoard)
{
    const Snapshot Shuffled{"", "7", "14", "6", "1", "5", "11", "8", "13", "3", "2", "4", "15", "9", "10", "12"};
    EXPECT_EQ(BoardText(Shuffled), "- 7 14 6/1 5 11 8/13 3 2 4/15 9 10 12");
    EXPECT_EQ(BoardFromText(BoardText(Shuffled)), Shuffled);
    Snapshot InOrder;
    for (int Cell = 1; Cell <= CellCount; ++Cell)
        InOrder[Cell - 1] = SolvedLabel(Cell);
    EXPECT_EQ(BoardText(InOrder), Solved);
    // Rows need not be marked.
    EXPECT_EQ(BoardFromText("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 -"), InOrder);
}

TEST(BoardText, RejectsAnythingButSixteenCells)
{
    for (const char *Text : {"", "1 2 3 4/5 6 7 8/9 10 11 12/13 14 15",   // fifteen
                             "1 2 3 4/5 6 7 8/9 10 11 12/13 14 15 - 16", // seventeen
                             "1 2 3/4 5 6 7 8/9 10 11 12/13 14 15 -",    // uneven rows
                             "1 2 3 4/5 6 7 8/9 10 11 12/13 14 15 -/",   // a fifth row, empty
                             "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"})
        EXPECT_EQ(BoardFromText(Text), std::nullopt) << '"' << Text << '"';
    FakeWindow Window;
    // The text is one cell short, and a refused text must leave the board as it was.
    EXPECT_THROW(Window.SetBoard("1 2 3 4/5 6 7 8/9 10 11 12/13 14 15"), std::invalid_argument);
    EXPECT_EQ(Window.Board(), Solved);
}
