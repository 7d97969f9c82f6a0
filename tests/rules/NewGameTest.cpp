// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "RulesTest.h"

#include "NewGame.h"

#include <set>
#include <string>
#include <vector>

namespace {
// Effective moves of a shuffle at levels 1 to 10: five a level up to 5, ten
// a level from there.
constexpr int MovesAtLevel[LevelCount + 1]{0, 20, 25, 30, 35, 40, 50, 60, 70, 80, 90};

// Effective moves of the last START, read from the boards: each pick reads
// the clock once, before its move, so a move shows as a change from one
// reading to the next, or to the board START ended on.
int MovesMade(const std::vector<std::string> &BoardsRead, const FakeWindow &Window)
{
    int Moves = 0;
    // Readings A, A, B and a final board C make two moves: the first pick changed nothing, the
    // second made B, the third C. The last reading is compared with the window as it is now, so
    // this must be called before anything else moves a tile.
    for (std::size_t Reading = 0; Reading < BoardsRead.size(); ++Reading) {
        const std::string &Next = Reading + 1 < BoardsRead.size() ? BoardsRead[Reading + 1] : Window.Board();
        Moves += BoardsRead[Reading] != Next;
    }
    return Moves;
}

bool IsPermutationWithOneEmpty(const FakeWindow &Window)
{
    // A set drops duplicates, so sixteen captions can equal the sixteen expected labels only if
    // each label, the empty one included, is there exactly once.
    std::set<CellLabel> Labels(Window.Captions.begin(), Window.Captions.end());
    std::set<CellLabel> Expected;
    for (int Cell = 1; Cell <= CellCount; ++Cell)
        Expected.insert(SolvedLabel(Cell));
    return Labels == Expected;
}
}

TEST(ShuffleLengthOf, FollowsTheLevelTable)
{
    // MovesAtLevel has an unused 0 in front, so the level is its own index: level 5 gives 40 and
    // level 6 gives 50.
    for (int Level = 1; Level <= LevelCount; ++Level)
        EXPECT_EQ(int{ShuffleLengthOf(Level)}, MovesAtLevel[Level]) << "level " << Level;
    for (int OffScale : {0, LevelCount + 1, -1})
        EXPECT_EQ(int{ShuffleLengthOf(OffScale)}, 0) << "level " << OffScale;
}

class ShuffleLengthTest : public RulesTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(ShuffleLengthTest, MakesExactlyTheLevelsEffectiveMoves)
{
    Window.CheckedLevel = GetParam();
    HoldTime("13:27:41");
    EXPECT_EQ(NewGame(), GetParam()); // the level it says it began
    EXPECT_EQ(MovesMade(BoardsRead, Window), MovesAtLevel[GetParam()]);
    EXPECT_TRUE(IsPermutationWithOneEmpty(Window));
    EXPECT_TRUE(Window.TimerRunning);
    EXPECT_TRUE(Window.AllEnabled(true));
}

// Range leaves out its end, so the + 1 is what brings in the last level.
INSTANTIATE_TEST_SUITE_P(NewGame, ShuffleLengthTest, ::testing::Range(1, LevelCount + 1));

TEST_F(RulesTest, NoLevelCheckedShufflesNothing)
{
    // 0 stands for no level checked. The shuffle then has length 0, yet the game still starts,
    // with the clock running on a solved board.
    Window.CheckedLevel = 0;
    EXPECT_EQ(NewGame(), 0);
    EXPECT_EQ(Window.Board(), Solved);
    EXPECT_TRUE(Window.TimerRunning);
}

struct HeldGame
{
    const char *Time;
    int Level;
    // Clock readings, one for each pick, including picks that moved nothing: at 00:20:15 level 1
    // takes 130 picks for its 20 moves.
    int Picks;
    const char *Board;
};

void PrintTo(const HeldGame &Case, std::ostream *Out)
{
    *Out << Case.Time << " level " << Case.Level;
}

class HeldGameTest : public RulesTest, public ::testing::WithParamInterface<HeldGame>
{
};

TEST_P(HeldGameTest, FirstStartOfARunIsDeterministic)
{
    // The board follows from the held time, the level and PickSeed, which is 0 at the start of a
    // run; a change in how picks are drawn shows up in these cases.
    HoldTime(GetParam().Time);
    Window.CheckedLevel = GetParam().Level;
    NewGame();
    EXPECT_EQ(TimeReads, GetParam().Picks); // each pick reads the clock once
    EXPECT_EQ(Window.Board(), GetParam().Board);
}

INSTANTIATE_TEST_SUITE_P(NewGame, HeldGameTest,
                         ::testing::Values(HeldGame{"00:20:15", 1, 130, "1 2 3 4/5 6 8 11/9 14 - 7/13 15 10 12"},
                                           HeldGame{"00:20:15", 10, 466, "- 7 14 6/1 5 11 8/13 3 2 4/15 9 10 12"},
                                           HeldGame{"14:05:37", 1, 84, "1 2 3 4/5 6 11 7/9 10 - 8/13 14 15 12"}));

TEST_F(RulesTest, EveryShuffleEndsWithTwelveOrFifteenInTheLastCell)
{
    // One run of many games: the generator carries on from game to game.
    int Games = 0;
    // Five hours by nine seconds make 45 games.
    for (int Hour = 0; Hour < 24; Hour += 5) {
        for (int Second = 0; Second < 60; Second += 7) {
            // Eight characters of time and the terminating null.
            char Time[9];
            std::snprintf(Time, sizeof Time, "%02d:31:%02d", Hour, Second);
            HoldTime(Time);
            // Goes round levels 1 to 10, so neighbouring games differ in length as well as in
            // time.
            Window.CheckedLevel = 1 + Games % LevelCount;
            NewGame();
            ++Games;
            // From the solved board the first move can only slide 12 or 15 into cell 16, and one
            // of these two must be there when the shuffle ends.
            ASSERT_TRUE(Window.Captions[15] == "12" || Window.Captions[15] == "15") << Window.Board();
            ASSERT_TRUE(IsPermutationWithOneEmpty(Window)) << Window.Board();
            ASSERT_EQ(MovesMade(BoardsRead, Window), MovesAtLevel[Window.CheckedLevel]);
        }
    }
    EXPECT_NE(PickSeed, 0u);
}

TEST_F(RulesTest, SecondGameOfARunDiffersFromTheFirst)
{
    HoldTime("00:20:15");
    NewGame();
    const std::string First = Window.Board();
    // Time and level are unchanged, so only the generator's state can make this board differ.
    NewGame();
    EXPECT_NE(Window.Board(), First);
    // Putting the seed back must bring the first board back too, which shows that nothing else
    // carries over between games.
    PickSeed = 0;
    NewGame();
    EXPECT_EQ(Window.Board(), First);
}

TEST_F(RulesTest, StartDuringAGameKeepsTheOldTimeUntilTheFirstTick)
{
    Window.TimerRunning = true;
    Window.Enabled.fill(true);
    Window.Seconds = 41;
    Window.TimeText = "41c.";
    HoldTime("10:10:10");
    NewGame();
    // The count is cleared at once while the field keeps its old text until a tick writes it.
    EXPECT_EQ(Window.Seconds, 0);
    EXPECT_EQ(Window.TimeText, "41c.");
    EXPECT_TRUE(Window.TimerRunning);
}

TEST_F(RulesTest, StartFailingAtTheFirstPickLeavesASolvedBoardAndNoClock)
{
    Window.TimerRunning = true;
    Window.Seconds = 12;
    Window.TimeText = "12c.";
    // The hour has one digit, so the two characters read for it are "9:", which the error message
    // quotes.
    HoldTime("9:05:37");
    try {
        NewGame();
        FAIL() << "START did not fail";
    } catch (const EFailure &Failure) {
        EXPECT_STREQ(Failure.what(), "'9:' is not a valid integer value");
    }
    // What is left shows the order inside NewGame: the old clock is stopped, the board solved, the
    // tiles enabled and the count cleared before the first pick, and the timer starts only after
    // the shuffle.
    EXPECT_EQ(Window.Board(), Solved);
    EXPECT_TRUE(Window.AllEnabled(true));
    EXPECT_EQ(Window.Seconds, 0);
    EXPECT_EQ(Window.TimeText, "12c.");
    EXPECT_FALSE(Window.TimerRunning);
    EXPECT_EQ(PickSeed, 0u);

    // The tiles still move, and a later START with a good clock works.
    MoveTile(12);
    EXPECT_EQ(Window.Captions[15], "12");
    HoldTime("14:05:37");
    NewGame();
    // The failed START left the seed at 0, so this is the board of a run's first START.
    EXPECT_EQ(Window.Board(), "1 2 3 4/5 6 11 7/9 10 - 8/13 14 15 12");
    EXPECT_TRUE(Window.TimerRunning);
}

TEST_F(RulesTest, StartFailingMidShuffleLeavesTheBoardAsFarAsItGot)
{
    // At this time level 1 takes 84 picks, so a clock that turns bad at reading 40 fails inside
    // the shuffle.
    HoldTime([](int Reading) { return Reading < 40 ? "14:05:37" : "AM"; });
    EXPECT_THROW(NewGame(), EFailure);
    EXPECT_NE(Window.Board(), Solved);
    // A failure between moves must not lose or double a tile.
    EXPECT_TRUE(IsPermutationWithOneEmpty(Window));
    EXPECT_GT(MovesMade(BoardsRead, Window), 0);
    EXPECT_LT(MovesMade(BoardsRead, Window), MovesAtLevel[1]);
    EXPECT_TRUE(Window.AllEnabled(true));
    EXPECT_FALSE(Window.TimerRunning);
}

TEST_F(RulesTest, NoTimerToBeHadLeavesAShuffledBoardWithoutAClock)
{
    Window.TimerAvailable = false;
    HoldTime("14:05:37");
    try {
        NewGame();
        FAIL() << "START did not fail";
    } catch (const EFailure &Failure) {
        EXPECT_STREQ(Failure.what(), "Not enough timers available");
    }
    // The timer is asked for last, so the shuffle is already complete when that fails.
    EXPECT_EQ(Window.Board(), "1 2 3 4/5 6 11 7/9 10 - 8/13 14 15 12");
    EXPECT_TRUE(Window.AllEnabled(true));
    EXPECT_FALSE(Window.TimerRunning);

    Window.TimerAvailable = true;
    NewGame();
    EXPECT_TRUE(Window.TimerRunning);
}

TEST_F(RulesTest, ShuffleLengthTakesTheLastCheckedLevel)
{
    // A window whose group lets two buttons stand checked.
    struct TwoChecked : FakeWindow
    {
        bool RadioChecked(int Level) const override { return Level == 2 || Level == 7; }
    } Window2;
    // The level is asked of the bound window, so this must come before the checks.
    BindWindow(&Window2);
    // Levels 2 and 7 are both checked and the later one counts, giving 60 moves and not 25.
    EXPECT_EQ(CheckedLevel(), 7);
    EXPECT_EQ(ShuffleLength(), 60);
}
