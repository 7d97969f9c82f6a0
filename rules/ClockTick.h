// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

// The time field's text: the count of seconds followed by "c." ("125c.").
std::string ElapsedText(std::int32_t Seconds);

// What one tick did: counted a second, or found the board solved and ended
// the game (Won) after Seconds.
struct TickResult
{
    bool Won = false;
    std::int32_t Seconds = 0;
};

// One tick of the game clock: a solved board ends the game (clock stopped,
// tiles disabled, nothing else touched); any other board counts a second,
// up to the largest count Seconds holds, where the count stays.
TickResult ClockTick();
