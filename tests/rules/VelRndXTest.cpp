// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "RulesTest.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>

struct Conversion
{
    std::string Piece;
    std::optional<std::int32_t> Value; // nullopt: the piece does not convert
};

void PrintTo(const Conversion &Case, std::ostream *Out)
{
    *Out << "'" << Case.Piece << "'";
}

class StrToIntTest : public ::testing::TestWithParam<Conversion>
{
};

TEST_P(StrToIntTest, ConvertsWholePiecesOnly)
{
    const Conversion &Case = GetParam();
    if (Case.Value) {
        EXPECT_EQ(StrToInt(Case.Piece), *Case.Value);
        return;
    }
    try {
        StrToInt(Case.Piece);
        FAIL() << "'" << Case.Piece << "' converted";
    } catch (const EFailure &Failure) {
        EXPECT_EQ(std::string(Failure.what()), "'" + Case.Piece + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(
    VelRndX, StrToIntTest,
    ::testing::Values(
        Conversion{"05", 5}, Conversion{"37", 37}, Conversion{"00", 0}, Conversion{" 7", 7},
        Conversion{"  +3", 3}, Conversion{"-2", -2}, Conversion{"2147483647", 2147483647},
        Conversion{"-2147483648", INT32_MIN}, Conversion{"0000000000012", 12},
        Conversion{"", std::nullopt}, Conversion{" ", std::nullopt}, Conversion{"+", std::nullopt},
        Conversion{"-", std::nullopt}, Conversion{"9:", std::nullopt}, Conversion{"37 ", std::nullopt},
        Conversion{"AM", std::nullopt}, Conversion{"3 7", std::nullopt}, Conversion{"+-3", std::nullopt},
        Conversion{"2147483648", std::nullopt}, Conversion{"-2147483649", std::nullopt},
        Conversion{"99999999999999999999", std::nullopt}, Conversion{"\t5", std::nullopt},
        Conversion{"$1F", std::nullopt}, Conversion{"0x1F", std::nullopt}, Conversion{"ДП", std::nullopt}));

struct Stir
{
    std::string TimeText;
    std::int32_t Count;
};

void PrintTo(const Stir &Case, std::ostream *Out)
{
    *Out << Case.TimeText;
}

class StirOfTest : public ::testing::TestWithParam<Stir>
{
};

TEST_P(StirOfTest, IsHourTimesSecond)
{
    EXPECT_EQ(StirOf(GetParam().TimeText), GetParam().Count);
}

INSTANTIATE_TEST_SUITE_P(
    VelRndX, StirOfTest,
    ::testing::Values(Stir{"14:05:37", 518}, Stir{"00:20:15", 0}, Stir{"17:42:00", 0}, Stir{"23:59:59", 1357},
                      Stir{"14.05.37", 518}, Stir{"14h05m37", 518}, Stir{"10:00:01", 10},
                      // More than eight characters: the second piece runs on.
                      Stir{"12:00:1234", 12 * 1234},
                      // The product is 32 bits and wraps: 99 x 21700000 - 2^32.
                      Stir{"99:00:21700000", -2146667296}));

struct StirFailure
{
    std::string TimeText;
    std::string Message;
};

void PrintTo(const StirFailure &Case, std::ostream *Out)
{
    *Out << "'" << Case.TimeText << "'";
}

class StirFailureTest : public ::testing::TestWithParam<StirFailure>
{
};

TEST_P(StirFailureTest, NamesTheFirstPieceThatFails)
{
    try {
        StirOf(GetParam().TimeText);
        FAIL() << GetParam().TimeText << " gave a stir";
    } catch (const EFailure &Failure) {
        EXPECT_EQ(std::string(Failure.what()), GetParam().Message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    VelRndX, StirFailureTest,
    ::testing::Values(
        StirFailure{"9:05:37", "'9:' is not a valid integer value"},        // 24-hour clock without leading zero
        StirFailure{"2:05:37 PM", "'2:' is not a valid integer value"},     // 12-hour, period after
        StirFailure{"02:05:37 PM", "'37 PM' is not a valid integer value"}, // second piece fails alone
        StirFailure{"AM 9:05:37", "'AM' is not a valid integer value"},     // period before: first piece named
        StirFailure{"ДП 9:05:37", "'ДП' is not a valid integer value"},     // cut by characters, not bytes
        // Only eight characters of a longer second piece are taken.
        StirFailure{"12:00:1234567X9", "'1234567X' is not a valid integer value"},
        StirFailure{"14:05", "'' is not a valid integer value"},
        StirFailure{"", "'' is not a valid integer value"}));

namespace {
// The time of day Offset hours east of universal time at Moment, worked out
// here rather than by the C library.
std::string TimeOfDayAt(std::int64_t Moment, int Offset)
{
    const long long Day = ((Moment + Offset * 3600LL) % 86400 + 86400) % 86400;
    char Text[16];
    std::snprintf(Text, sizeof Text, "%02lld:%02lld:%02lld", Day / 3600, Day / 60 % 60, Day % 60);
    return Text;
}

// Sets the local zone to a fixed offset for one test.
class LocalZone
{
public:
    explicit LocalZone(int HoursEast)
    {
        if (const char *Was = std::getenv("TZ"))
            Saved = Was;
        // POSIX counts the offset westward.
        const std::string Zone = "ZZZ" + std::to_string(-HoursEast);
        setenv("TZ", Zone.c_str(), 1);
        tzset();
    }
    ~LocalZone()
    {
        if (Saved)
            setenv("TZ", Saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> Saved;
};
}

TEST(LocalTimeText, IsTheLocalTwentyFourHourTime)
{
    // Zones chosen so that the local hour now is each of these: a 12-hour
    // clock would show midnight as 12 and the afternoon as 01 to 11.
    for (int Hour : {0, 9, 13, 23}) {
        const long long UniversalHour = std::time(nullptr) / 3600 % 24;
        const int Offset = static_cast<int>((Hour - UniversalHour + 36) % 24) - 12; // -12 to 11
        LocalZone Zone(Offset);
        // Read around the text: the turn of a second, a minute or an hour may
        // fall between.
        const std::time_t Before = std::time(nullptr);
        const std::string Text = LocalTimeText();
        const std::time_t After = std::time(nullptr);
        bool Matched = false;
        std::string Expected;
        for (std::time_t Moment = Before; Moment <= After; ++Moment) {
            Expected += (Expected.empty() ? "" : " or ") + TimeOfDayAt(Moment, Offset);
            Matched = Matched || Text == TimeOfDayAt(Moment, Offset);
        }
        EXPECT_TRUE(Matched) << "UTC" << (Offset < 0 ? "" : "+") << Offset << ": \"" << Text << "\", not " << Expected;
    }
}

TEST(LocalTimeText, IsToldBeforeAndAfterTheThirtyTwoBitClockEnds)
{
    // A 32-bit time_t ends at 2^31 - 1 (2038-01-19 03:14:07 UTC): the clock
    // has to tell the time after it, and before 1970, as well as in between.
    LocalZone Zone(3);
    for (std::int64_t Moment : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{1} << 31, (std::int64_t{1} << 31) + 3723,
                                (std::int64_t{1} << 32) + 59, -(std::int64_t{1} << 31) - 3600}) {
        EXPECT_EQ(LocalTimeTextAt(Moment), TimeOfDayAt(Moment, 3)) << "at " << Moment;
    }
}

TEST(LocalTimeText, IsEmptyWhereTheLocalTimeCannotBeTold)
{
    // Moments whose year overflows the C library's calendar, or beyond
    // time_t itself: the text is empty, whatever the stack held, and the stir
    // fails the same way each time.
    for (std::int64_t Moment : {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        EXPECT_EQ(LocalTimeTextAt(Moment), "");
        try {
            StirOf(LocalTimeTextAt(Moment));
            ADD_FAILURE() << "a stir at " << Moment;
        } catch (const EFailure &Failure) {
            EXPECT_STREQ(Failure.what(), "'' is not a valid integer value");
        }
    }
    EXPECT_EQ(LocalTimeTextAt(0).size(), 8u); // and a moment it can tell is whole
}

TEST_F(RulesTest, StirCountReadsTheInstalledSourceUntilItIsRemoved)
{
    // A stir no time of day gives, so that the local clock cannot pass for it.
    HoldTime("99:00:99");
    EXPECT_EQ(StirCount(), 99 * 99);
    EXPECT_EQ(TimeReads, 1);
    SetTimeTextSource(nullptr);
    EXPECT_LE(StirCount(), 23 * 59);
    EXPECT_EQ(TimeReads, 1);
}
