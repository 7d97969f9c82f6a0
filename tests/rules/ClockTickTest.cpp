// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "RulesTest.h"

#include "ClockTick.h"
#include "NewGame.h"

#include <limits>

// Drives the game clock by calling ClockTick directly, so no real time passes, and checks the
// count, the text in the field, the timer and the tiles. A tick on an unsolved board counts one
// second; a tick that finds the board solved stops the timer, disables the tiles and reports the
// win without counting. Since only a tick looks for the win, the tests change the board between
// ticks to choose what the next one sees.
TEST(ElapsedText, IsTheCountFollowedByCDot)
{
    EXPECT_EQ(ElapsedText(0), "0c.");
    EXPECT_EQ(ElapsedText(1), "1c.");
    EXPECT_EQ(ElapsedText(125), "125c."); // no minutes
    EXPECT_EQ(ElapsedText(1000000), "1000000c.");
}

class ClockTickTest : public RulesTest
{
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        // Must come before NewGame: the shuffle reads the time at each pick, so the held time
        // settles which board comes out.
        HoldTime("14:05:37"); // leaves "1 2 3 4/5 6 11 7/9 10 - 8/13 14 15 12"
        NewGame();
    }
    // The last tick's report; every tick before it must have counted on.
    TickResult Tick(int Count = 1)
    {
        TickResult Last;
        for (int I = 0; I < Count; ++I) {
            // Looks at the tick before, so a win is allowed on the last tick asked for but not
            // sooner: a win on tick 3 of 5 fails here ahead of tick 4.
            EXPECT_FALSE(Last.Won) << "a tick after the win";
            Last = ClockTick();
        }
        return Last;
    }
    // Changes only the labels; the game does not know it is won until the next tick.
    void Solve() { Window.SetBoard(Solved); }
};

TEST_F(ClockTickTest, CountsTicksWhileUnsolved)
{
    const TickResult Counted = Tick(125);
    EXPECT_FALSE(Counted.Won);
    EXPECT_EQ(Counted.Seconds, 125);
    EXPECT_EQ(Window.Seconds, 125);
    EXPECT_EQ(Window.TimeText, "125c.");
    EXPECT_TRUE(Window.TimerRunning);
    EXPECT_TRUE(Window.AllEnabled(true));
}

TEST_F(ClockTickTest, SolvingTickStopsTheGameWithoutCounting)
{
    Tick(41);
    Solve();
    const TickResult Win = Tick();
    EXPECT_TRUE(Win.Won);
    EXPECT_EQ(Win.Seconds, 41); // the time the field shows, not one more
    EXPECT_EQ(Window.Seconds, 41);
    EXPECT_EQ(Window.TimeText, "41c.");
    EXPECT_FALSE(Window.TimerRunning);
    EXPECT_TRUE(Window.AllEnabled(false));
    EXPECT_EQ(Window.Board(), Solved);
}

TEST_F(ClockTickTest, SolvedBoardUndoneBeforeTheTickGoesUnnoticed)
{
    Tick(3);
    Solve();
    // Slides tile 15 into cell 16, so the next tick sees an unsolved board and counts from 3 to 4.
    MoveTile(15);
    EXPECT_FALSE(Tick().Won);
    EXPECT_EQ(Window.TimeText, "4c.");
    EXPECT_TRUE(Window.TimerRunning);
    EXPECT_TRUE(Window.AllEnabled(true));
}

TEST_F(ClockTickTest, BoardInOrderButForTheBottomRowPlaysOn)
{
    // Reachable in play, with the empty place in the last cell.
    Window.SetBoard("1 2 3 4/5 6 7 8/9 10 11 12/14 15 13 -");
    // A solved check that looked only at the first three rows and the empty place would stop the
    // clock here.
    Tick();
    EXPECT_EQ(Window.TimeText, "1c.");
    EXPECT_TRUE(Window.TimerRunning);
    EXPECT_TRUE(Window.AllEnabled(true));
}

TEST_F(ClockTickTest, GameSolvedBeforeItsFirstTickKeepsTheOldTime)
{
    Solve();
    // The first tick is also the winning one, so no second is ever counted.
    const TickResult Win = Tick();
    EXPECT_TRUE(Win.Won);
    EXPECT_EQ(Win.Seconds, 0);
    EXPECT_EQ(Window.TimeText, "0c.");
    EXPECT_EQ(Window.Seconds, 0);
    EXPECT_FALSE(Window.TimerRunning);
}

TEST_F(ClockTickTest, NewStartRestartsTheCountAtTheFirstTick)
{
    Tick(7);
    NewGame();
    // NewGame has set the count to 0 but not touched the text, so the next tick shows 1, not 8.
    EXPECT_EQ(Window.TimeText, "7c.");
    Tick();
    EXPECT_EQ(Window.TimeText, "1c.");
}

TEST_F(ClockTickTest, StartAfterAWinEnablesTheTilesAgain)
{
    Solve();
    Tick();
    // Without this the check after NewGame could pass on tiles that were never disabled.
    ASSERT_TRUE(Window.AllEnabled(false));
    NewGame();
    EXPECT_TRUE(Window.AllEnabled(true));
    EXPECT_TRUE(Window.TimerRunning);
}

TEST_F(ClockTickTest, AMillionTicksCountExactly)
{
    // A long game: the text is right as it grows a digit, and at the end.
    const std::pair<int, const char *> Marks[]{{9, "9c."},           {10, "10c."},         {99, "99c."},
                                               {100, "100c."},       {99999, "99999c."},   {100000, "100000c."},
                                               {999999, "999999c."}, {1000000, "1000000c."}};
    int Ticked = 0;
    for (const auto &[Count, Text] : Marks) {
        // Marks hold totals and Tick takes further ticks: from 10 to 99 it runs 89.
        Tick(Count - Ticked);
        Ticked = Count;
        EXPECT_EQ(Window.Seconds, Count);
        EXPECT_EQ(Window.TimeText, Text);
    }
    EXPECT_TRUE(Window.TimerRunning);
    EXPECT_TRUE(Window.AllEnabled(true));
}

TEST_F(ClockTickTest, CountStaysAtItsLargestValue)
{
    // 68 years of play: the count holds there, as the field shows it, and
    // the game goes on.
    Window.Seconds = std::numeric_limits<std::int32_t>::max() - 1;
    // The first of the three ticks reaches 2147483647 and the other two must leave it there, as
    // one more would overflow a signed 32-bit count.
    Tick(3);
    EXPECT_EQ(Window.Seconds, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Window.TimeText, "2147483647c.");
    EXPECT_TRUE(Window.TimerRunning);
    Solve();
    EXPECT_EQ(Tick().Seconds, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Window.TimeText, "2147483647c.");
    EXPECT_FALSE(Window.TimerRunning);
}
