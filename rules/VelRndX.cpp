// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "VelRndX.h"

#include "Failure.h"

#include <ctime>
#include <limits>
#include <utility>

namespace {
TimeTextSource Source;

// Up to Count characters of a UTF-8 text from character First on (both
// counted from 0): the pieces are cut by characters, not bytes.
std::string CharacterMid(const std::string &Text, std::size_t First, std::size_t Count)
{
    std::size_t Begin = Text.size(), End = Text.size(), Character = 0;
    for (std::size_t Byte = 0; Byte < Text.size(); ++Byte) {
        if ((static_cast<unsigned char>(Text[Byte]) & 0xC0) == 0x80)
            continue; // continuation byte of the same character
        if (Character == First)
            Begin = Byte;
        if (Character == First + Count) {
            End = Byte;
            break;
        }
        ++Character;
    }
    return Begin < End ? Text.substr(Begin, End - Begin) : std::string();
}
}

void SetTimeTextSource(TimeTextSource NewSource)
{
    Source = std::move(NewSource);
}

std::string LocalTimeTextAt(std::int64_t Moment)
{
    if (!std::in_range<std::time_t>(Moment))
        return std::string();
    const std::time_t At = static_cast<std::time_t>(Moment);
    std::tm Local{};
    if (!localtime_r(&At, &Local))
        return std::string();
    char Text[16];
    // strftime leaves the buffer undefined when it fails.
    const std::size_t Length = std::strftime(Text, sizeof Text, "%H:%M:%S", &Local);
    return std::string(Text, Length);
}

std::string LocalTimeText()
{
    return LocalTimeTextAt(std::time(nullptr));
}

std::int32_t StrToInt(const std::string &Piece)
{
    auto Fail = [&Piece]() -> std::int32_t {
        throw EFailure("'" + Piece + "' is not a valid integer value");
    };
    std::size_t At = Piece.find_first_not_of(' ');
    if (At == std::string::npos)
        return Fail();
    const bool Negative = Piece[At] == '-';
    if (Piece[At] == '+' || Piece[At] == '-')
        ++At;
    if (At == Piece.size())
        return Fail();
    // The magnitude is checked after every digit, so the 64-bit sum never
    // overflows however many digits follow.
    std::int64_t Value = 0;
    for (; At < Piece.size(); ++At) {
        if (Piece[At] < '0' || Piece[At] > '9')
            return Fail();
        Value = Value * 10 + (Piece[At] - '0');
        if (Value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return Fail();
    }
    if (Negative)
        Value = -Value;
    if (Value > std::numeric_limits<std::int32_t>::max())
        return Fail();
    return static_cast<std::int32_t>(Value);
}

std::int32_t StirOf(const std::string &TimeText)
{
    const std::int32_t Hour = StrToInt(CharacterMid(TimeText, 0, 2));
    const std::int32_t Second = StrToInt(CharacterMid(TimeText, 6, 8));
    // A 32-bit product that wraps, as the stir always has.
    return static_cast<std::int32_t>(std::int64_t{Hour} * Second);
}

std::int32_t StirCount()
{
    return StirOf(Source ? Source() : LocalTimeText());
}
