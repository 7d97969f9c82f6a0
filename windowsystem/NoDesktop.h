// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

// Where no windowing system can be reached, Qt ends the program with a
// fatal error that advises reinstalling it, and an abort that a desktop's
// crash collector records. The game says instead, in a line of its own,
// why it could not show its window and what to do, and exits with status 1.

#include <QByteArray>
#include <QByteArrayList>

// How a display answered the game's own connection, tried after Qt gave up.
enum class Answer {
    Unnamed, // nothing names one: DISPLAY unset, or no XDG_RUNTIME_DIR for a Wayland socket
    Silent, // nothing listens where it is named
    Answers, // something listens there, yet Qt could not open it
    Unknown, // not looked at: a display on another host, a socket handed over
};

// What the start found out about the platforms Qt tried.
struct StartFindings
{
    QByteArray XDisplay; // DISPLAY
    QByteArray WaylandDisplay; // WAYLAND_DISPLAY
    QByteArray XAuthority; // XAUTHORITY, empty where it is not set
    Answer X = Answer::Unknown;
    // Whether the libraries wrote a line while X11 was tried: the X library
    // writes the reason of a server that refuses the connection.
    bool XLibrarySaid = false;
    Answer Wayland = Answer::Unknown;
    QByteArrayList Missing; // platforms Qt has no plugin for
};

struct NoDesktopLine
{
    QByteArray Text;
    // The platforms whose libraries' lines (an X server's reason for
    // refusing, say) belong above it: where the game cannot tell the cause
    // itself, or where theirs is the exact one.
    QByteArrayList KeepsLinesOf;
};

// The game's line for a start that found no windowing system. Tried lists
// the platforms Qt tried, as QT_QPA_PLATFORM does ("xcb;wayland"); ChosenBy
// names where the user chose them ("QT_QPA_PLATFORM" or "-platform"), or is
// empty where the game's own order was tried.
NoDesktopLine NoDesktopMessage(const QByteArray &Program, const QByteArray &Tried, const QByteArray &ChosenBy,
                               const StartFindings &Found);

// Whether anything listens at the X display DISPLAY names, and at the
// Wayland socket WAYLAND_DISPLAY, XDG_RUNTIME_DIR and WAYLAND_SOCKET name.
Answer XDisplayAnswer(const QByteArray &Display);
Answer WaylandAnswer(const QByteArray &Display, const QByteArray &RuntimeDir, const QByteArray &Socket);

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
