// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

// Why no windowing system could be reached, in the game's own words: what
// each platform Qt tried found, and what the user can do about it.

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
