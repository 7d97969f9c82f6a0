// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

constexpr int LevelCount = 10;

// Effective moves of the shuffle at a level from 1 to 10; 0 off the scale.
std::uint8_t ShuffleLengthOf(int Level);

// The window's checked level (the last checked one wins; none checked
// gives 0).
int CheckedLevel();

// The shuffle length the window's checked level asks for (none checked
// gives 0).
std::uint8_t ShuffleLength();

// START: stops the clock, enables the tiles, sets the solved arrangement,
// shuffles it by random moves and starts the clock. A failure (a time text
// that does not convert, no timer to be had) ends it where it stands.
// Returns the level the game was shuffled for.
int NewGame();
