// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "SessionEnd.h"

#include <QtTest>

#include <QWidget>

#include <cerrno>
#include <csignal>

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

} // namespace

void TestSessionEnd::everyTerminationClosesTheWindowOnce()
{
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
        // may be about to read errno.
        errno = EDOM;
        QCOMPARE(raise(SIGTERM), 0);
        QCOMPARE(errno, EDOM);
        QTRY_VERIFY(!Window.isVisible());
        // A signal's byte left unread would keep waking the loop and
        // closing the window again.
        QCoreApplication::processEvents();
        QCOMPARE(Counter.Closes, Termination);
    }
}

QTEST_MAIN(TestSessionEnd)
#include "tst_SessionEnd.moc"
