// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "FakeWindow.h"
#include "NewGame.h"
#include "PickCell.h"
#include "VelRndX.h"

#include <benchmark/benchmark.h>

namespace {
// START at its slowest: level 10, and the clock held at 23:xx:59, the
// largest stir (1357 discarded draws before every pick).
void NewGameLevel10SlowestStir(benchmark::State &State)
{
    FakeWindow Window;
    Window.CheckedLevel = 10;
    BindWindow(&Window);
    SetTimeTextSource([] { return std::string("23:41:59"); });
    for (auto _ : State) {
        NewGame();
        benchmark::DoNotOptimize(Window.Captions);
    }
    SetTimeTextSource(nullptr);
    BindWindow(nullptr);
}
BENCHMARK(NewGameLevel10SlowestStir)->Unit(benchmark::kMicrosecond);

// The same START drawing every discarded number one by one, as a reference
// for what the jump ahead saves.
void DiscardedDrawsOneByOne(benchmark::State &State)
{
    for (auto _ : State) {
        for (int I = 0; I < 1357; ++I)
            benchmark::DoNotOptimize(RandomInt(15));
    }
}
BENCHMARK(DiscardedDrawsOneByOne)->Unit(benchmark::kMicrosecond);

void DiscardedDrawsJumped(benchmark::State &State)
{
    for (auto _ : State) {
        AdvancePickSeed(1357);
        benchmark::DoNotOptimize(PickSeed);
    }
}
BENCHMARK(DiscardedDrawsJumped);

// A player's click: a tile beside the empty place slides and slides back.
void MoveTileThereAndBack(benchmark::State &State)
{
    FakeWindow Window;
    BindWindow(&Window);
    for (auto _ : State) {
        MoveTile(12);
        MoveTile(16);
    }
    benchmark::DoNotOptimize(Window.Captions);
    BindWindow(nullptr);
}
BENCHMARK(MoveTileThereAndBack);
}
