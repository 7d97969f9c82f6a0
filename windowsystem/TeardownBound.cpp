// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "TeardownBound.h"

#include <ctime>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

std::chrono::nanoseconds CpuTime(clockid_t Clock)
{
    timespec Time{};
    clock_gettime(Clock, &Time);
    return std::chrono::seconds(Time.tv_sec) + std::chrono::nanoseconds(Time.tv_nsec);
}

// The processor time of every thread of the process but the calling one.
std::chrono::nanoseconds OthersCpuTime()
{
    return CpuTime(CLOCK_PROCESS_CPUTIME_ID) - CpuTime(CLOCK_THREAD_CPUTIME_ID);
}

} // namespace

bool TeardownBound::Stuck(std::chrono::nanoseconds SinceArmed, std::chrono::nanoseconds Used)
{
    return SinceArmed >= Bound && Used < std::chrono::milliseconds(1);
}

// Qt's Wayland client can hang for good as it disconnects, after main has
// returned (seen on Qt 6.4.2, 6.8.2 and 6.11.2, in one exit of five to seven
// on a busy machine). ~QWaylandDisplay stops its two event threads in turn.
// The main thread may just have prepared a read (wl_display_prepare_read)
// for the main queue's thread; when the stop reaches that thread before it
// polls, it leaves without wl_display_cancel_read, and the frame queue's
// thread, reading the events that came meanwhile, waits in
// wl_display_read_events for that reader for ever, and the main thread for
// it. The read is handed between Qt's own threads, out of the game's reach,
// so the game bounds the wait instead. On X11 nothing hangs: no bound there.
void TeardownBound::Arm(const QByteArray &Platform, const QByteArray &Program, int Status)
{
    if (!Platform.startsWith("wayland") || Watcher.joinable())
        return;
    Watcher = std::thread(&TeardownBound::Watch, this,
                          Program + ": Qt's Wayland client hung as it closed its connection; the game ends without it (status "
                              + QByteArray::number(Status) + ")\n",
                          Status);
}

TeardownBound::~TeardownBound()
{
    if (!Watcher.joinable())
        return;
    {
        std::lock_guard Lock(Guard);
        Lifted = true;
    }
    Changed.notify_one();
    Watcher.join();
}

void TeardownBound::Watch(QByteArray Line, int Status)
{
    const auto Armed = std::chrono::steady_clock::now();
    auto Used = OthersCpuTime();
    std::unique_lock Lock(Guard);
    for (auto Look = Armed + LookEvery;; Look += LookEvery) {
        if (Changed.wait_until(Lock, Look, [this] { return Lifted; }))
            return;
        const auto UsedNow = OthersCpuTime();
        if (Stuck(std::chrono::steady_clock::now() - Armed, UsedNow - Used))
            break;
        Used = UsedNow;
    }
    [[maybe_unused]] const ssize_t Written = write(STDERR_FILENO, Line.constData(), Line.size());
#if defined(__SANITIZE_ADDRESS__)
    // The game's own objects are gone by now; what it lost on the way is
    // still found, though the process ends before the check at exit.
    __lsan_do_leak_check();
#endif
    _exit(Status);
}
