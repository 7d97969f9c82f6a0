// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "AboutPlace.h"
#include "Placement.h"
#include "WholeOnScreens.h"
#include "WindowStates.h"

#include <QtTest>

#include <QDialog>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <memory>

// Where the windows stand on the screen and which states they keep, whatever
// a window manager does with them. The windows are plain ones that the
// game's keepers hold as they hold the game's (below). Here the manager is
// played by the test: it sets the state or the geometry as a manager's
// report would. ctest also runs this at QT_SCALE_FACTOR=3, where the window
// no longer fits at its place.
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
    void screensChangedRefitsWhenShown_data();
    void screensChangedRefitsWhenShown();

private:
    class MainWindow;
    class AboutWindow;
    // The normal frame place and size, as the first showing left them.
    QRect NormalFrame;
    std::unique_ptr<MainWindow> Form;
    std::unique_ptr<AboutWindow> About;
};

namespace {
const QPoint Designed(74, 183);

enum class Window { Main, About };
enum class Left { PartlyOffTheRightEdge, OffEveryScreen };
}

// The main window as the keepers see it: fixed in size, at its designed place.
class TestWindowStates::MainWindow : public QWidget
{
public:
    MainWindow()
    {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        setFixedSize(205, 296);
        move(Designed);
        KeepNormalAndOnScreen(this);
    }
};

// The About window as the keepers see it: centred at its first showing, its
// place kept over hiding and showing. Present and setVisible copy how
// TAboutBox (ui/Unit2.cpp) drives its AboutPlace, which this library may
// not include: a change to that order there must be made here too, or these
// tests go on proving the old one.
class TestWindowStates::AboutWindow : public QDialog
{
public:
    AboutWindow()
    {
        setFixedSize(300, 110);
        setAttribute(Qt::WA_QuitOnClose, false);
    }
    void Present()
    {
        Place.CentreOnFirstShowing();
        show();
        activateWindow();
    }
    void setVisible(bool Visible) override
    {
        Place.KeepFrameOver(Visible);
        QDialog::setVisible(Visible);
    }

private:
    AboutPlace Place{this};
};

void TestWindowStates::init()
{
    Form = std::make_unique<MainWindow>();
    About = std::make_unique<AboutWindow>();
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
    About->Present();
    QVERIFY(QTest::qWaitForWindowExposed(About.get()));
    const WId Native = About->windowHandle()->winId();
    QVERIFY(About->close());
    QVERIFY(!About->isVisible());
    About->Present();
    QVERIFY(QTest::qWaitForWindowExposed(About.get()));
    QCOMPARE(About->windowHandle()->winId(), Native);
}

void TestWindowStates::screensChangedRefitsWhenShown_data()
{
    // A monitor that goes takes the screen from under a window; here the
    // window is moved where the screen went, then its keeper hears of a
    // change of the screens. A minimized window is refitted only once it
    // is back: on X11, Qt 6.4 would show it again to move it.
    QTest::addColumn<Window>("window");
    QTest::addColumn<Left>("left");
    QTest::addColumn<bool>("minimized");
    QTest::newRow("main window partly off") << Window::Main << Left::PartlyOffTheRightEdge << false;
    QTest::newRow("main window off every screen") << Window::Main << Left::OffEveryScreen << false;
    QTest::newRow("About partly off") << Window::About << Left::PartlyOffTheRightEdge << false;
    QTest::newRow("About off every screen") << Window::About << Left::OffEveryScreen << false;
    QTest::newRow("main window minimized") << Window::Main << Left::PartlyOffTheRightEdge << true;
    QTest::newRow("About minimized") << Window::About << Left::OffEveryScreen << true;
}

void TestWindowStates::screensChangedRefitsWhenShown()
{
    QFETCH(Window, window);
    QFETCH(Left, left);
    QFETCH(bool, minimized);
    QWidget *Shown = Form.get();
    const QRect Screen = Shown->screen()->geometry();
    if (window == Window::About) {
        About->Present();
        QVERIFY(QTest::qWaitForWindowExposed(About.get()));
        Shown = About.get();
        // Its first showing centred by the frame, once that is known.
        QTRY_COMPARE(About->frameGeometry().topLeft(), CentredPlace(Screen, About->frameGeometry().size()));
    }
    const QRect Frame = Shown->frameGeometry();
    const QPoint LeftAt = left == Left::PartlyOffTheRightEdge ? QPoint(Screen.right() - 50, Frame.top())
                                                              : Screen.bottomRight() + QPoint(500, 500);
    Shown->move(LeftAt + Shown->pos() - Frame.topLeft());
    QTRY_COMPARE(Shown->frameGeometry().topLeft(), LeftAt);
    // Moved the least onto the screen (its top-left corner on it where it is
    // too large), or centred on it.
    const QPoint Refitted = left == Left::PartlyOffTheRightEdge
                                ? QPoint(std::max(Screen.left(), Screen.right() + 1 - Frame.width()), LeftAt.y())
                                : CentredPlace(Screen, Frame.size());

    WholeOnScreens *Keeper = Shown->findChild<WholeOnScreens *>();
    QVERIFY(Keeper);
    if (minimized) {
        Shown->setWindowState(Qt::WindowMinimized);
        Keeper->Refit();
        QCoreApplication::processEvents();
        QVERIFY(Shown->isMinimized());
        QCOMPARE(Shown->frameGeometry().topLeft(), LeftAt);
        Shown->setWindowState(Qt::WindowNoState);
    } else {
        Keeper->Refit();
    }
    QTRY_COMPARE(Shown->frameGeometry().topLeft(), Refitted);
    QCOMPARE(Shown->windowHandle()->frameGeometry().topLeft(), Refitted);
    QCOMPARE(Shown->frameGeometry().size(), Frame.size());
}

QTEST_MAIN(TestWindowStates)
#include "tst_WindowStates.moc"
