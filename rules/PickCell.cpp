// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "PickCell.h"

#include "VelRndX.h"
#include "Window.h"

#include <algorithm>

std::uint32_t PickSeed = 0;

namespace {
constexpr std::uint32_t Multiplier = 134775813; // 0x08088405
constexpr std::uint32_t Increment = 1;
constexpr std::uint32_t PickRange = 15;
}

std::uint32_t RandomInt(std::uint32_t Range)
{
    PickSeed = PickSeed * Multiplier + Increment;
    return static_cast<std::uint32_t>((std::uint64_t{PickSeed} * Range) >> 32);
}

void AdvancePickSeed(std::uint64_t Steps)
{
    // n steps of x <- a x + c are again one affine map x <- A x + C; build it
    // by squaring the one-step map (all arithmetic mod 2^32).
    std::uint32_t StepMul = Multiplier, StepAdd = Increment;
    std::uint32_t Mul = 1, Add = 0;
    for (; Steps; Steps >>= 1) {
        if (Steps & 1) {
            Mul *= StepMul;
            Add = Add * StepMul + StepAdd;
        }
        StepAdd *= StepMul + 1;
        StepMul *= StepMul;
    }
    PickSeed = PickSeed * Mul + Add;
}

void PickCell()
{
    // Our time text never gives a negative stir; should another source do
    // so, it counts as 0 so that the shuffle still ends.
    const std::int32_t Stir = std::max<std::int32_t>(StirCount(), 0);
    // All draws but the last are thrown away: jump over them, which leaves
    // the generator exactly where drawing them would.
    AdvancePickSeed(static_cast<std::uint64_t>(Stir));
    Form().CellNo = static_cast<std::int32_t>(RandomInt(PickRange)) + 1;
}
