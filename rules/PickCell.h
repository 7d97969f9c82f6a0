// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// The generator's one state for the whole run. It starts at 0 and is never
// seeded: variety between games comes from the time of day (StirCount) and
// from how many draws the run has made. Tests may set it back to 0.
extern std::uint32_t PickSeed;

// A number from 0 to Range - 1; advances PickSeed by one step of the linear
// congruential generator x <- 134775813 x + 1 (mod 2^32).
std::uint32_t RandomInt(std::uint32_t Range);

// Advances PickSeed as Steps calls of RandomInt would, in O(log Steps).
void AdvancePickSeed(std::uint64_t Steps);

// Leaves a cell from 1 to 15 in the window's CellNo: StirCount() + 1 draws,
// of which only the last is kept. Cell 16 is never picked.
void PickCell();
