// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <wayland-client.h>

#include <cerrno>
#include <functional>
#include <poll.h>
#include <string>
#include <unistd.h>

// The command loop of the tests' seat clients: runs each line that comes on
// standard input with Run, which says what went wrong or nothing, while the
// compositor's events are dispatched. Ends with the first error, given back,
// or with nothing once the input ends or the compositor goes.
inline std::string ServeSeatCommands(wl_display *Display, const std::function<std::string(const std::string &)> &Run)
{
    // Standard input is read with read() into a buffer of our own, not
    // through std::cin: poll() sees only what no buffer has taken yet, and a
    // second command that came in the same read would wait in std::cin's
    // buffer, unseen, until a third arrived.
    std::string Pending;
    bool InputOpen = true;
    pollfd Inputs[] = {{STDIN_FILENO, POLLIN, 0}, {wl_display_get_fd(Display), POLLIN, 0}};
    for (;;) {
        for (size_t End; (End = Pending.find('\n')) != std::string::npos || (!InputOpen && !Pending.empty());) {
            const std::string Line = Pending.substr(0, End);
            Pending.erase(0, End == std::string::npos ? End : End + 1);
            const std::string Error = Run(Line);
            if (!Error.empty())
                return Error;
        }
        if (!InputOpen || wl_display_flush(Display) < 0)
            return {};
        if (poll(Inputs, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return {};
        }
        // The compositor gone: nothing left to type on.
        if (Inputs[1].revents & (POLLHUP | POLLERR))
            return {};
        if ((Inputs[1].revents & POLLIN) && wl_display_dispatch(Display) < 0)
            return {};
        if (Inputs[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            char Buffer[4096];
            const ssize_t Got = read(STDIN_FILENO, Buffer, sizeof Buffer);
            if (Got > 0)
                Pending.append(Buffer, static_cast<size_t>(Got));
            else if (Got == 0 || errno != EINTR)
                InputOpen = false;
        }
    }
}
