// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Where StirCount reads the time of day. Tests hold the clock by installing
// their own source; an empty function restores the local clock.
using TimeTextSource = std::function<std::string()>;
void SetTimeTextSource(TimeTextSource Source);

// The local time of day at Moment, in seconds since 1970 UTC, as "HH:MM:SS"
// (24-hour, leading zero): the one form whose pieces always convert. Empty
// when the C library cannot tell the local time of that moment (beyond its
// time_t or its calendar), so that StirOf fails the same way every time
// rather than read whatever the buffer held. The moment is 64 bits wide
// whatever this target's time_t is.
std::string LocalTimeTextAt(std::int64_t Moment);

// LocalTimeTextAt now.
std::string LocalTimeText();

// A whole piece as a 32-bit decimal integer: leading blanks, an optional
// sign, then digits to the end. Anything else throws EFailure naming the
// piece.
std::int32_t StrToInt(const std::string &Piece);

// Hour times second of a time text, its pieces taken by position: the first
// two characters, and at most eight from the seventh on. Throws EFailure when
// a piece does not convert (the first piece is tried first).
std::int32_t StirOf(const std::string &TimeText);

// StirOf the current time text.
std::int32_t StirCount();
