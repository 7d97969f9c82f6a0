// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include "FakeWindow.h"
#include "Failure.h"
#include "PickCell.h"
#include "VelRndX.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// A fresh bound fake, the generator at its start state and the local clock
// back in place after each test.
class RulesTest : public ::testing::Test
{
protected:
    FakeWindow Window;

    void SetUp() override
    {
        BindWindow(&Window);
        PickSeed = 0;
    }
    void TearDown() override
    {
        BindWindow(nullptr);
        SetTimeTextSource(nullptr);
    }

    // Holds the clock, counting how often it was read and noting the board
    // at each reading. Text gives the time text of each reading, from 1.
    void HoldTime(const std::string &Text)
    {
        HoldTime([Text](int) { return Text; });
    }
    void HoldTime(std::function<std::string(int Reading)> Text)
    {
        TimeReads = 0;
        BoardsRead.clear();
        SetTimeTextSource([this, Text] {
            BoardsRead.push_back(Window.Board());
            return Text(++TimeReads);
        });
    }
    int TimeReads = 0;
    std::vector<std::string> BoardsRead;
};
