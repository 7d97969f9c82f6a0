// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include "FakeWindow.h"
#include "Failure.h"
#include "PickCell.h"
#include "VelRndX.h"

#include <gtest/gtest.h>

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

    // Holds the clock at one time text and counts how often it was read.
    void HoldTime(const std::string &Text)
    {
        TimeReads = 0;
        SetTimeTextSource([this, Text] {
            ++TimeReads;
            return Text;
        });
    }
    int TimeReads = 0;
};
