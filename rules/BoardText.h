// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include "Board.h"

#include <optional>
#include <string>

// A board as one line of text, as tests and their logs write it: row by
// row, a blank between cells, "/" between rows, "-" for the empty place:
// "1 2 3 4/5 6 7 8/9 10 11 12/13 14 15 -".
std::string BoardText(const Snapshot &Board);

// The board a text writes; nothing unless it names exactly sixteen cells,
// and, where it marks rows, four rows of four.
std::optional<Snapshot> BoardFromText(const std::string &Text);
