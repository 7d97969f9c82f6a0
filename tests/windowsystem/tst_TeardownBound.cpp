// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "TeardownBound.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <cstring>
#include <unistd.h>

using namespace std::chrono_literals;

// The bound on Qt's teardown, armed in a child process of this program
// whose main thread then does what a teardown may: hang, work on, or end.
class TestTeardownBound : public QObject
{
    Q_OBJECT

private slots:
    void stuckOnlyPastTheBoundAndStill_data();
    void stuckOnlyPastTheBoundAndStill();
    void teardown_data();
    void teardown();
    void aLeakIsStillFoundWhenTheBoundCuts();
};

void TestTeardownBound::stuckOnlyPastTheBoundAndStill_data()
{
    QTest::addColumn<qint64>("SinceArmedMs");
    QTest::addColumn<qint64>("UsedUs");
    QTest::addColumn<bool>("Stuck");
    QTest::newRow("still, before the bound") << qint64(1999) << qint64(0) << false;
    QTest::newRow("still, at the bound") << qint64(2000) << qint64(0) << true;
    QTest::newRow("next to still") << qint64(2000) << qint64(999) << true;
    QTest::newRow("at work, at the bound") << qint64(2000) << qint64(1000) << false;
    QTest::newRow("at work, long after") << qint64(60000) << qint64(5000) << false;
}

void TestTeardownBound::stuckOnlyPastTheBoundAndStill()
{
    QFETCH(qint64, SinceArmedMs);
    QFETCH(qint64, UsedUs);
    QFETCH(bool, Stuck);
    QCOMPARE(TeardownBound::Stuck(std::chrono::milliseconds(SinceArmedMs), std::chrono::microseconds(UsedUs)), Stuck);
}

namespace {

// What a child that leaks loses.
void *volatile Lost = nullptr;

struct Ended
{
    int Status = -1;
    QByteArray Said;
    qint64 AfterMs = 0;
};

// Runs this program as a child that arms the bound on Platform and then
// does what Then names; how it ended.
Ended RunChild(const QString &Platform, const QString &Then)
{
    QProcess Child;
    QElapsedTimer Clock;
    Clock.start();
    Child.start(QCoreApplication::applicationFilePath(), {"--child", Platform, Then});
    if (!Child.waitForFinished(20000)) {
        Child.kill();
        Child.waitForFinished();
        return {};
    }
    return {Child.exitStatus() == QProcess::NormalExit ? Child.exitCode() : -1, Child.readAllStandardError(),
            Clock.elapsed()};
}

// What the main thread does once the bound is armed.
int Child(const char *Platform, const char *Then)
{
    {
        TeardownBound Bound;
        Bound.Arm(Platform, "probe", 7);
        if (!std::strcmp(Then, "hangs")) {
            for (;;)
                pause();
        } else if (!std::strcmp(Then, "works")) {
            // Busy for twice the bound, as a slow teardown on a busy machine.
            const auto Until = std::chrono::steady_clock::now() + 2 * TeardownBound::Bound;
            while (std::chrono::steady_clock::now() < Until) {
            }
        } else if (!std::strcmp(Then, "waits")) {
            std::this_thread::sleep_for(TeardownBound::Bound + 2 * TeardownBound::LookEvery);
        } else if (!std::strcmp(Then, "leaks and hangs")) {
            Lost = new char[64];
            Lost = nullptr;
            for (;;)
                pause();
        }
    }
    // Past the bound's life, as in the checks at exit, nothing is cut.
    if (!std::strcmp(Then, "ends, then waits"))
        std::this_thread::sleep_for(TeardownBound::Bound + 2 * TeardownBound::LookEvery);
    return 7;
}

} // namespace

void TestTeardownBound::teardown_data()
{
    QTest::addColumn<QString>("Platform");
    QTest::addColumn<QString>("Then");
    QTest::addColumn<bool>("Cut");
    // A hung teardown is cut once the bound has passed, with the status and the line.
    QTest::newRow("Wayland, hangs") << "wayland" << "hangs" << true;
    // A teardown still at work is not, however long it takes.
    QTest::newRow("Wayland, works beyond the bound") << "wayland" << "works" << false;
    // A teardown that ends lifts the bound: what comes after is let be.
    QTest::newRow("Wayland, ends, then waits") << "wayland" << "ends, then waits" << false;
    // On X11 the bound is never armed: even a still process is let be.
    QTest::newRow("X11, waits beyond the bound") << "xcb" << "waits" << false;
}

void TestTeardownBound::teardown()
{
    QFETCH(QString, Platform);
    QFETCH(QString, Then);
    QFETCH(bool, Cut);
    const Ended End = RunChild(Platform, Then);
    QVERIFY2(End.Status == 7, End.Said.constData());
    if (Cut) {
        QCOMPARE(End.Said, QByteArray("probe: Qt's Wayland client hung as it closed its connection; the game ends without it (status 7)\n"));
        QVERIFY2(End.AfterMs >= TeardownBound::Bound.count(), QByteArray::number(End.AfterMs).constData());
    } else {
        QCOMPARE(End.Said, QByteArray());
    }
}

void TestTeardownBound::aLeakIsStillFoundWhenTheBoundCuts()
{
#if !defined(__SANITIZE_ADDRESS__)
    QSKIP("LeakSanitizer is not built in");
#endif
    const Ended End = RunChild("wayland", "leaks and hangs");
    QVERIFY2(End.Said.contains("ERROR: LeakSanitizer"), End.Said.constData());
    QVERIFY(End.Status != 7);
}

int main(int argc, char *argv[])
{
    if (argc == 4 && !std::strcmp(argv[1], "--child"))
        return Child(argv[2], argv[3]);
    QCoreApplication Application(argc, argv);
    TestTeardownBound Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_TeardownBound.moc"
