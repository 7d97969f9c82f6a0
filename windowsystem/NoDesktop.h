// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

// Where no windowing system can be reached, Qt ends the program with a
// fatal error that advises reinstalling it, and an abort that a desktop's
// crash collector records. The game says instead, in one line of its own,
// what it tried and how to point it at a desktop, and exits with status 1.

#include <QByteArray>

// The game's line for a start that found no windowing system. Tried lists
// the platforms Qt tried, as QT_QPA_PLATFORM does ("xcb;wayland"); ChosenBy
// names where the user chose them ("QT_QPA_PLATFORM" or "-platform"), or is
// empty where the game's own order was tried.
QByteArray NoDesktopMessage(const QByteArray &Program, const QByteArray &Tried, const QByteArray &ChosenBy,
                            const QByteArray &XDisplay, const QByteArray &WaylandDisplay);

// Held around the construction of the application object. Qt's own lines
// from that time are kept back: where a windowing system starts they are
// shown as they were, where none does the game's line stands alone.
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
