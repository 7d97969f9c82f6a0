// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "RulesTest.h"

#include <vector>

namespace {
// Cells from the range 1 to 15: RandomInt(15) gives 0 to 14 and one is added. Each call moves
// PickSeed on, so the result depends on the state the test starts from.
std::vector<int> Draws(int Count)
{
    std::vector<int> Cells;
    for (int I = 0; I < Count; ++I)
        Cells.push_back(static_cast<int>(RandomInt(15)) + 1);
    return Cells;
}
}

TEST_F(RulesTest, FirstDrawsOfARun)
{
    EXPECT_EQ(Draws(12), (std::vector<int>{1, 1, 13, 4, 5, 11, 5, 3, 6, 7, 2, 8}));
}

TEST_F(RulesTest, RandomIntStaysBelowItsRange)
{
    // A range of 1 leaves 0 as the sole valid result.
    for (std::uint32_t Range : {1u, 2u, 15u, 16u, 1000u}) {
        for (int I = 0; I < 10000; ++I)
            ASSERT_LT(RandomInt(Range), Range);
    }
    // Even the largest state gives Range - 1, never Range.
    PickSeed = 0x4D60AE66u; // the state before 0xFFFFFFFF
    EXPECT_EQ(RandomInt(15), 14u);
    EXPECT_EQ(PickSeed, 0xFFFFFFFFu);
}

TEST_F(RulesTest, JumpAheadLandsWhereDrawingWould)
{
    // 0 steps must leave the state alone; 1357 is 23 x 59, the largest stir a time of day gives.
    for (std::uint64_t Steps : {0ull, 1ull, 2ull, 3ull, 1357ull, 65536ull, 1000003ull}) {
        PickSeed = 0x12345678u;
        for (std::uint64_t I = 0; I < Steps; ++I)
            RandomInt(15);
        const std::uint32_t Drawn = PickSeed;
        PickSeed = 0x12345678u;
        AdvancePickSeed(Steps);
        EXPECT_EQ(PickSeed, Drawn) << Steps << " steps";
    }
}

TEST_F(RulesTest, PickCellKeepsTheLastOfStirPlusOneDraws)
{
    HoldTime("00:20:15"); // stir 0: every draw is a pick
    std::vector<int> Picks;
    for (int I = 0; I < 4; ++I) {
        PickCell();
        Picks.push_back(Window.CellNo);
    }
    EXPECT_EQ(Picks, (std::vector<int>{1, 1, 13, 4}));

    PickSeed = 0;
    // From state 0 the draws are 1, 1, 13, 4, so the second and fourth are picked: 1, then 4.
    HoldTime("01:33:01"); // stir 1: every second draw
    PickCell();
    EXPECT_EQ(Window.CellNo, 1);
    PickCell();
    EXPECT_EQ(Window.CellNo, 4);
}

TEST_F(RulesTest, PickCellNeverPicksTheLastCell)
{
    HoldTime("00:00:00");
    for (int I = 0; I < 20000; ++I) {
        PickCell();
        ASSERT_GE(Window.CellNo, 1);
        ASSERT_LE(Window.CellNo, 15);
    }
}

TEST_F(RulesTest, NegativeStirCountsAsNone)
{
    // The pieces -1 and 05 multiply to -5, yet exactly one draw is made, which takes the state
    // from 0 to 1.
    HoldTime("-1:00:05");
    PickCell();
    EXPECT_EQ(Window.CellNo, 1);
    EXPECT_EQ(PickSeed, 1u);
}

TEST_F(RulesTest, FailedPickKeepsTheGeneratorWhereItWas)
{
    HoldTime("00:00:00");
    // One good pick first moves the state off 0, so a failure that reset the generator would show
    // too.
    PickCell();
    const std::uint32_t Before = PickSeed;
    HoldTime("AM 9:05:37");
    EXPECT_THROW(PickCell(), EFailure);
    EXPECT_EQ(PickSeed, Before);
}
