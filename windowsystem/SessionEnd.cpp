// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "SessionEnd.h"

#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler's end, and the event loop's.
int TerminateWrite = -1;
int TerminateRead = -1;

void OnTerminate(int)
{
    // Only a write is safe here; the event loop does the rest. The
    // interrupted code may be about to read errno.
    const int InterruptedErrno = errno;
    const char Byte = 1;
    [[maybe_unused]] const ssize_t Written = write(TerminateWrite, &Byte, 1);
    errno = InterruptedErrno;
}

void DrainTerminations()
{
    char Bytes[16];
    while (read(TerminateRead, Bytes, sizeof Bytes) > 0) {
    }
}

} // namespace

void CloseOnTerminate(QWidget *MainWindow)
{
    int Ends[2];
    // Without the pair SIGTERM keeps its default: it still ends the program.
    if (TerminateWrite != -1 || socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, Ends) != 0)
        return;
    TerminateWrite = Ends[0];
    TerminateRead = Ends[1];
    auto *Notifier = new QSocketNotifier(TerminateRead, QSocketNotifier::Read, MainWindow);
    QObject::connect(Notifier, &QSocketNotifier::activated, MainWindow, [MainWindow] {
        DrainTerminations();
        MainWindow->close();
    });
    struct sigaction Action = {};
    Action.sa_handler = OnTerminate;
    sigemptyset(&Action.sa_mask);
    Action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &Action, nullptr);
}
