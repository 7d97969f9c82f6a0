// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

// The time field's text: the count of seconds followed by "c." ("125c.").
std::string ElapsedText(std::int32_t Seconds);

// One tick of the game clock: a solved board ends the game (clock stopped,
// tiles disabled, nothing else touched); any other board counts a second,
// up to the largest count Seconds holds, where the count stays.
void ClockTick();
