// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "SessionEnd.h"

#include <QtTest>

#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

class TestSessionEnd : public QObject
{
    Q_OBJECT

private slots:
    void everyTerminationClosesTheWindowOnce();
};

namespace {

class CloseCounter : public QObject
{
public:
    int Closes = 0;

protected:
    bool eventFilter(QObject *, QEvent *Event) override
    {
        if (Event->type() == QEvent::Close)
            ++Closes;
        return false;
    }
};

thread_local int ThreadMark;

const int *OwnThreadMark()
{
    return &ThreadMark;
}
// Called through a pointer the compiler cannot see through, so that each call
// reads the thread pointer afresh.
const int *(*volatile ReadThreadMark)() = OwnThreadMark;

void Ignore(int)
{
}

void *Wait(void *)
{
    for (;;)
        pause();
}

// Whether the main thread still finds its own thread-local data after a
// signal handler returns while another thread runs. Under qemu-user's i386
// emulation it gets the newest thread's instead: Qt then takes the main
// thread for another one, and the window's events stop.
// Tried in a child process, which alone it may spoil.
bool HandlersKeepThreadData()
{
    const pid_t Child = fork();
    if (Child == 0) {
        struct sigaction Action = {};
        Action.sa_handler = Ignore;
        sigemptyset(&Action.sa_mask);
        sigaction(SIGUSR1, &Action, nullptr);
        pthread_t Other;
        if (pthread_create(&Other, nullptr, Wait, nullptr) != 0)
            _exit(2);
        const int *Before = ReadThreadMark();
        raise(SIGUSR1);
        _exit(ReadThreadMark() == Before ? 0 : 1);
    }
    int Status = 0;
    return Child == -1 || waitpid(Child, &Status, 0) != Child || !WIFEXITED(Status) || WEXITSTATUS(Status) != 1;
}

// The bytes the handler has written and the event loop not yet read.
int QueuedBytes(const QWidget &Window)
{
    const auto *Notifier = Window.findChild<QSocketNotifier *>();
    int Bytes = -1;
    if (!Notifier || ioctl(int(Notifier->socket()), FIONREAD, &Bytes) != 0)
        qFatal("no socket of the termination handler to read");
    return Bytes;
}

} // namespace

void TestSessionEnd::everyTerminationClosesTheWindowOnce()
{
    if (!HandlersKeepThreadData())
        QSKIP("a signal handler leaves the main thread another thread's thread-local data here (qemu-user's i386 "
              "emulation): no test after a signal can be judged");

    QWidget Window;
    CloseCounter Counter;
    Window.installEventFilter(&Counter);
    CloseOnTerminate(&Window);

    // The session may ask again, for instance after the first close was
    // answered by a report still open.
    for (int Termination = 1; Termination <= 3; ++Termination) {
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        // The handler runs between any two instructions: code it interrupts
        // may be about to read errno. Its write fails once the loop has not
        // read for a while and the socket is full, and a failing write is
        // what sets errno: terminations are raised until one is refused.
        bool Refused = false;
        for (int Raised = 0; !Refused && Raised < 100000; ++Raised) {
            const int Queued = QueuedBytes(Window);
            errno = EDOM;
            QCOMPARE(raise(SIGTERM), 0);
            QCOMPARE(errno, EDOM);
            Refused = QueuedBytes(Window) == Queued;
        }
        QVERIFY2(Refused, "the socket never filled: no write of the handler failed");
        QTRY_VERIFY(!Window.isVisible());
        // A signal's byte left unread would keep waking the loop and
        // closing the window again.
        QCoreApplication::processEvents();
        QCOMPARE(Counter.Closes, Termination);
    }
}

QTEST_MAIN(TestSessionEnd)
#include "tst_SessionEnd.moc"
