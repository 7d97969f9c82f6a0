// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

// Where no windowing system can be reached, Qt ends the program with a
// fatal error that advises reinstalling it, and an abort that a desktop's
// crash collector records. The game says instead, in a line of its own,
// why it could not show its window and what to do, and exits with status 1.

// Held around the construction of the application object. Qt's own lines
// and the libraries' from that time are kept back: where a windowing system
// starts they are shown as they were, where none does the game's line
// stands alone, or below the libraries' where it needs them. Where the
// start dies instead (a crashing plugin, a sanitizer's report), all that
// was held is shown. Where the user asks Qt for diagnostics, nothing is held.
// Create it before SetStartUpDefaults, so that it knows what the user chose,
// and call Started once the application object exists.
class NoDesktopWatch
{
public:
    NoDesktopWatch(int argc, char **argv);
    ~NoDesktopWatch();
    NoDesktopWatch(const NoDesktopWatch &) = delete;
    NoDesktopWatch &operator=(const NoDesktopWatch &) = delete;

    void Started();
};
