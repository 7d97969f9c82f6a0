// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// A bound on Qt's own teardown, after the game's, where Qt may hang in it
// for good: on native Wayland. Armed once the event loop has returned and the
// game's windows are gone; lifted when it is destroyed, so create it before
// the application object, which then ends first. Where the process has not
// moved for a while since the bound was armed, it ends the program with the
// status the event loop returned, and one line that says why.
class TeardownBound
{
public:
    TeardownBound() = default;
    ~TeardownBound();
    TeardownBound(const TeardownBound &) = delete;
    TeardownBound &operator=(const TeardownBound &) = delete;

    // Arms the bound where Platform (Qt's platform name) may hang as it
    // ends; elsewhere does nothing. Program names the program in the line.
    void Arm(const QByteArray &Platform, const QByteArray &Program, int Status);

    // How long after arming the bound may cut at the earliest, and how
    // often it looks whether the process still moves.
    static constexpr std::chrono::milliseconds Bound{2000};
    static constexpr std::chrono::milliseconds LookEvery{500};
    // Whether a teardown armed SinceArmed ago has stopped for good: the bound
    // has passed, and the process besides the bound's own thread used next to
    // no processor time (Used) since the last look. A teardown still at work
    // uses some, however busy the machine.
    static bool Stuck(std::chrono::nanoseconds SinceArmed, std::chrono::nanoseconds Used);

private:
    void Watch(QByteArray Line, int Status);

    std::mutex Guard;
    std::condition_variable Changed;
    bool Lifted = false;
    std::thread Watcher;
};
