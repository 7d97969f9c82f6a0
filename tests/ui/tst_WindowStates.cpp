// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Placement.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QtTest>

#include <QScreen>
#include <QWindow>

#include <memory>

// Where the windows stand on the screen and which states they keep, whatever
// a window manager does with them. Here the manager is played by the test:
// it sets the state or the geometry as a manager's report would. ctest also
// runs this at QT_SCALE_FACTOR=3, where the window no longer fits at its place.
class TestWindowStates : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fittedPlace_data();
    void fittedPlace();
    void mainWindowStandsWhollyOnItsScreen();
    void refusedStatesAreUndone_data();
    void refusedStatesAreUndone();
    void sizeAndPlaceHold_data();
    void sizeAndPlaceHold();
    void minimizeIsKept();
    void aboutKeepsItsNativeWindowWhenClosed();
    void aboutMinimizedAloneComesBackThroughTheMenu();

private:
    // The normal frame place and size, as the first showing left them.
    QRect NormalFrame;
    std::unique_ptr<TForm1> Form;
    std::unique_ptr<TAboutBox> About;
};

namespace {
const QPoint Designed(74, 183);
}

void TestWindowStates::init()
{
    Form = std::make_unique<TForm1>();
    About = std::make_unique<TAboutBox>();
    Form->show();
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    NormalFrame = Form->frameGeometry();
}

void TestWindowStates::cleanup()
{
    About.reset();
    Form.reset();
}

void TestWindowStates::fittedPlace_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("place");

    // The main window in metacity's frame: 205 x 296 and a 37-pixel title bar.
    const QSize Framed(205, 333);
    QTest::newRow("fits") << QRect(0, 0, 1024, 768) << Framed << Designed;
    QTest::newRow("fits to the last pixel") << QRect(0, 0, 279, 516) << Framed << Designed;
    QTest::newRow("a pixel too low") << QRect(0, 0, 279, 515) << Framed << QPoint(74, 182);
    QTest::newRow("a pixel too far right") << QRect(0, 0, 278, 516) << Framed << QPoint(73, 183);
    QTest::newRow("panel above the place") << QRect(0, 200, 1024, 568) << Framed << QPoint(74, 200);
    QTest::newRow("screen right of another") << QRect(1024, 0, 1280, 1024) << Framed << QPoint(1024, 183);
    QTest::newRow("screen left of another") << QRect(-1280, 0, 1280, 1024) << Framed << QPoint(-205, 183);
    QTest::newRow("1920 x 1200 at three times") << QRect(0, 0, 640, 400) << QSize(205, 308) << QPoint(74, 92);
    QTest::newRow("320 x 240, too tall") << QRect(0, 0, 320, 240) << Framed << QPoint(74, 0);
    QTest::newRow("320 x 240 at three times, too large") << QRect(0, 0, 107, 80) << QSize(205, 308) << QPoint(0, 0);
}

void TestWindowStates::fittedPlace()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, frame);
    QFETCH(QPoint, place);
    QCOMPARE(FittedPlace(screen, frame, Designed), place);
}

void TestWindowStates::mainWindowStandsWhollyOnItsScreen()
{
    const QRect Screen = Form->screen()->availableGeometry();
    if (Screen.contains(QRect(Designed, NormalFrame.size())))
        QCOMPARE(NormalFrame.topLeft(), Designed);
    else
        QCOMPARE(NormalFrame.topLeft(), FittedPlace(Screen, NormalFrame.size(), Designed));
    // The title bar and the menu can always be reached.
    QVERIFY(Screen.contains(NormalFrame.topLeft()));
}

void TestWindowStates::refusedStatesAreUndone_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("maximized") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
}

void TestWindowStates::refusedStatesAreUndone()
{
    QFETCH(Qt::WindowState, state);

    // Moved by the player first: it goes back there, not to its first place.
    const QPoint Moved = NormalFrame.topLeft() + QPoint(-10, 10);
    Form->move(Moved);
    QTRY_COMPARE(Form->windowHandle()->framePosition(), Moved); // as the platform reports it
    QCoreApplication::processEvents();
    NormalFrame.moveTopLeft(Moved);

    Form->setWindowState(state);
    QCOMPARE(Form->windowState() & state, state);
    QTRY_COMPARE(Form->windowState() & ~Qt::WindowActive, Qt::WindowNoState);
    QTRY_COMPARE(Form->frameGeometry(), NormalFrame);
    QCOMPARE(Form->size(), Form->minimumSize());
}

void TestWindowStates::sizeAndPlaceHold_data()
{
    // What a manager does to the window in one go, in this order: F puts it
    // full screen, M maximizes it, N gives back the normal state, S sizes it
    // as the screen, C moves it to the screen's corner, T takes the frame off
    // and reports the client area moved by it while the window is still
    // normal, B puts the frame back. Once the state is gone, the window must
    // not keep the size or place it had in it.
    QTest::addColumn<QString>("steps");
    QTest::newRow("size and corner, then full screen") << "SCF";
    QTest::newRow("size, full screen, then corner") << "SFC";
    QTest::newRow("size and corner, then maximized") << "SCM";
    QTest::newRow("full screen, normal, size and corner") << "FNSC";
    // As fluxbox does on its way to full screen (the frame's border off first).
    QTest::newRow("frame off, full screen, frame back, normal, size and corner") << "TFBNSC";
}

void TestWindowStates::sizeAndPlaceHold()
{
    QFETCH(QString, steps);
    QCoreApplication::processEvents(); // the frame fitted to the screen first
    NormalFrame = Form->frameGeometry();
    QWindow *Handle = Form->windowHandle();
    const QRect Screen = Form->screen()->geometry();
    for (const QChar Step : steps) {
        const QMargins Frame = Handle->frameMargins();
        switch (Step.toLatin1()) {
        case 'T': {
            const QPoint Moved = Handle->position() - QPoint(Frame.left(), Frame.top());
            Handle->setFlags(Handle->flags() | Qt::FramelessWindowHint);
            Handle->setPosition(Moved);
            // Looked at by the window before the state comes.
            QTRY_COMPARE(Form->geometry().topLeft(), Moved);
            QCoreApplication::processEvents();
            break;
        }
        case 'B': Handle->setFlags(Handle->flags() & ~Qt::FramelessWindowHint); break;
        case 'F': Form->setWindowState(Qt::WindowFullScreen); break;
        case 'M': Form->setWindowState(Qt::WindowMaximized); break;
        case 'N': Form->setWindowState(Qt::WindowNoState); break;
        case 'S': Handle->resize(Screen.size()); break;
        case 'C': Handle->setFramePosition(Screen.topLeft()); break;
        }
    }
    QTRY_COMPARE(Form->windowState() & ~Qt::WindowActive, Qt::WindowNoState);
    QTRY_COMPARE(Form->frameGeometry(), NormalFrame);
    QCOMPARE(Form->size(), Form->minimumSize());
}

void TestWindowStates::minimizeIsKept()
{
    Form->setWindowState(Qt::WindowMinimized);
    QTest::qWait(50);
    QVERIFY(Form->isMinimized());
    Form->setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(Form->frameGeometry(), NormalFrame);
}

void TestWindowStates::aboutKeepsItsNativeWindowWhenClosed()
{
    // A native window made anew is placed by its client area, not by its
    // frame as the first was: under a reparenting manager the window drifts.
    Form->findChild<QAction *>("N4")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(About.get()));
    const WId Native = About->windowHandle()->winId();
    QVERIFY(About->close());
    QVERIFY(!About->isVisible());
    Form->findChild<QAction *>("N4")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(About.get()));
    QCOMPARE(About->windowHandle()->winId(), Native);
}

void TestWindowStates::aboutMinimizedAloneComesBackThroughTheMenu()
{
    Form->findChild<QAction *>("N4")->trigger();
    QVERIFY(QTest::qWaitForWindowActive(About.get()));
    About->setWindowState(Qt::WindowMinimized); // the manager's minimize command
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));

    Form->findChild<QAction *>("N4")->trigger();
    QVERIFY(!About->isMinimized());
    QVERIFY(About->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(About.get()));
    QVERIFY(!Form->isMinimized());
}

QTEST_MAIN(TestWindowStates)
#include "tst_WindowStates.moc"
