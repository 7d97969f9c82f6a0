// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Named.h"
#include "Placement.h"
#include "Player.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QtTest>

#include <QLabel>
#include <QMenuBar>
#include <QScreen>

#include <memory>

// The About window as its layout draws it, and how it comes and goes with
// the "&О программе" command and the main window.
class TestAboutWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these two around each test function and again for each data row, so no row
    // inherits a window that another one moved or closed.
    void init();
    void cleanup();

    // A slot ending in _data is not a test itself: it fills the table of rows for the function of
    // the same name.
    void parts_data();
    void parts();
    void partsOverlapNothingAndTextsFit();
    void windowFrame();
    void panelBevels();
    void aboutPicture();
    void centredPlace_data();
    void centredPlace();
    void refittedPlace_data();
    void refittedPlace();

    void aboutCommandShowsOneWindowBesideTheGame();
    void firstShowingCentresTheFrameOnTheActiveWindowsScreen_data();
    void firstShowingCentresTheFrameOnTheActiveWindowsScreen();
    void laterShowingsComeBackWholeOnTheScreens_data();
    void laterShowingsComeBackWholeOnTheScreens();
    void closingOnlyHides();
    void minimizedAloneComesBackThroughTheMenu();
    void followsTheMainWindowsMinimize_data();
    void followsTheMainWindowsMinimize();
    void closingTheMainWindowEndsTheProgram();

private:
    // Looks a control up by its object name and type. Named ends the program when there is none,
    // so callers use the result without a null check.
    template <typename T = QWidget>
    T *Part(const char *Name) const { return Named<T>(About.get(), Name); }
    void ChooseAbout();
    QList<QWidget *> VisibleAboutWindows() const;

    // The order matters: members are destroyed in reverse, so the About window would go before the
    // main window, just as cleanup() releases them.
    std::unique_ptr<TForm1> Form;
    std::unique_ptr<TAboutBox> About;
};

namespace {
const QColor Navy(0, 0, 128);
// The parts of Panel1 that carry text. Together with ProgramIcon they are all its children, which
// partsOverlapNothingAndTextsFit() relies on when it counts them.
const QStringList Labels{"ProductName", "Version", "Copyright", "Comments", "Label1", "Label2", "Label3"};

// Where the player leaves the About window, and where it comes back.
enum class Drag { None, Aside, PartlyOffRightEdge, OffEveryScreen };
// Kept is the very place the window was left at, Fitted the same height but moved left until the
// frame ends at the screen's right edge, Centred the place of the first showing.
enum class Back { Kept, Fitted, Centred };

// Waits for what the window system reports later, then compares. Unlike
// QTRY_COMPARE, which waits three times its time-out before failing, a wrong
// value fails after one wait, short enough that the test functions after
// it still run within the test's limit, long enough for a busy machine to
// deliver a few events.
constexpr int WaitMs = 3000;
// Actual is evaluated at each poll and again by QCOMPARE, so it must have no side effects. The
// result of the wait is dropped because QCOMPARE reports a mismatch with both values. QCOMPARE
// returns from the calling function on failure, so use this directly in a test function.
#define EVENTUALLY_COMPARE(Actual, Expected)                                      \
    do {                                                                          \
        (void)QTest::qWaitFor([&] { return (Actual) == (Expected); }, WaitMs);   \
        QCOMPARE(Actual, Expected);                                               \
    } while (false)
}

void TestAboutWindow::init()
{
    // As start-up makes them: the main window first, then the hidden About window.
    Form = std::make_unique<TForm1>();
    About = std::make_unique<TAboutBox>();
    Form->show();
    Form->activateWindow();
    // The tests start from an active main window. If it never becomes active, the failure here
    // keeps the test function from running.
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
}

void TestAboutWindow::cleanup()
{
    // Released in the reverse of the order in which init() made them.
    About.reset();
    Form.reset();
}

// Clicks the menu bar as a player would instead of triggering the action, so the way from the
// mouse to the command is covered too.
void TestAboutWindow::ChooseAbout()
{
    ChooseCommand(Form.get(), "N4");
}

QList<QWidget *> TestAboutWindow::VisibleAboutWindows() const
{
    QList<QWidget *> Found;
    // Searches every top-level window by title rather than asking About, so that a second window
    // made by the command would be found as well.
    for (QWidget *Window : QApplication::topLevelWidgets())
        if (Window->isVisible() && Window->windowTitle() == QLatin1String("About"))
            Found << Window;
    return Found;
}

// Each rectangle is left, top, width, height, relative to the part's parent. ProductName at 56, 8
// therefore stands at 64, 16 in the window, because Panel1 itself starts at 8, 8.
void TestAboutWindow::parts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place"); // Panel1 in the window, the others in Panel1
    QTest::addColumn<QString>("text");

    QTest::newRow("Panel1") << "Panel1" << QRect(8, 8, 289, 97) << "";
    QTest::newRow("ProgramIcon") << "ProgramIcon" << QRect(8, 8, 32, 32) << "";
    QTest::newRow("ProductName") << "ProductName" << QRect(56, 8, 93, 13) << "Vel \"Зельмарки\"";
    QTest::newRow("Version") << "Version" << QRect(56, 24, 69, 13) << "Version: 1.1";
    QTest::newRow("Label3") << "Label3" << QRect(176, 24, 65, 13) << "09.02.2004";
    QTest::newRow("Label2") << "Label2" << QRect(8, 56, 157, 13) << "Programmer: A. N. Other";
    QTest::newRow("Comments") << "Comments" << QRect(8, 80, 131, 13) << "www.example.org";
    QTest::newRow("Label1") << "Label1" << QRect(152, 80, 126, 13) << "e-mail: vs@example.org";
    QTest::newRow("Copyright") << "Copyright" << QRect(176, 8, 65, 13) << "Vel soft";
}

void TestAboutWindow::parts()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);

    QWidget *Widget = Part(qPrintable(name));
    QCOMPARE(Widget->geometry(), place);
    QCOMPARE(Widget->parentWidget(), name == "Panel1" ? About.get() : Part("Panel1"));
    // Panel1 and ProgramIcon are done here: their empty text column is a filler and is not
    // compared.
    if (!Labels.contains(name))
        return;

    auto *Label = static_cast<QLabel *>(Widget);
    QCOMPARE(Label->text(), text);
    QCOMPARE(QFontInfo(Label->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(Label->font().pixelSize(), 11);
    QVERIFY(Label->font().bold());
    // The expected colour comes from the application's palette instead of a fixed white, so the
    // check holds under other desktop colours.
    QCOMPARE(Label->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::Base));
    // Comments is the one label that wraps its words.
    QCOMPARE(Label->wordWrap(), name == "Comments");

    // Drawn in that colour on the navy ground.
    About->show();
    QVERIFY(QTest::qWaitForWindowExposed(About.get()));
    // Grabbed through the window, not the label, so that the ground painted behind the label is in
    // the picture. mapTo() turns the label's corner into window coordinates, adding the offset of
    // Panel1.
    const QImage Shot = About->grab(QRect(Label->mapTo(About.get(), QPoint()), Label->size())).toImage();
    QVERIFY(Shot.pixelColor(0, 0) == Navy);
    // One pixel in exactly the text colour is enough. Smoothed letter edges blend with the navy
    // and do not count.
    bool Lettered = false;
    for (int Y = 0; Y < Shot.height() && !Lettered; ++Y)
        for (int X = 0; X < Shot.width() && !Lettered; ++X)
            Lettered = Shot.pixelColor(X, Y) == QApplication::palette().color(QPalette::Base);
    QVERIFY(Lettered);
}

void TestAboutWindow::partsOverlapNothingAndTextsFit()
{
    QWidget *Panel1 = Part("Panel1");
    // Two bevels of one pixel each run round the panel, so of its 289 x 97 pixels the parts may
    // use 285 x 93, starting at 2, 2.
    const QRect InsideBevels = Panel1->rect().adjusted(2, 2, -2, -2);
    const QList<QWidget *> Parts = Panel1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Seven labels and the picture. A control added to the panel fails here until Labels names it.
    QCOMPARE(Parts.size(), Labels.size() + 1);
    for (QWidget *One : Parts) {
        QVERIFY2(InsideBevels.contains(One->geometry()), qPrintable(One->objectName()));
        for (QWidget *Other : Parts)
            QVERIFY2(One == Other || !One->geometry().intersects(Other->geometry()),
                     qPrintable(One->objectName() + " overlaps " + Other->objectName()));
    }
    QVERIFY(About->rect().contains(Panel1->geometry()));

    // Every text stands whole on one line of its label.
    for (const QString &Name : Labels) {
        auto *Label = Part<QLabel>(qPrintable(Name));
        // The advance is that of the text on a single line, whether or not the label wraps, so
        // Comments too has to fit its width without a break.
        const int Width = Label->fontMetrics().horizontalAdvance(Label->text());
        QVERIFY2(Width <= Label->width(), qPrintable(QStringLiteral("%1: %2 > %3").arg(Name).arg(Width).arg(Label->width())));
        QVERIFY2(Label->fontMetrics().height() <= Label->height(), qPrintable(Name));
    }
}

void TestAboutWindow::windowFrame()
{
    // The global pointer has to lead to the window that init() made.
    QCOMPARE(AboutBox, About.get());
    QVERIFY(!About->isVisible()); // created hidden
    QCOMPARE(About->windowTitle(), QStringLiteral("About"));
    QCOMPARE(About->size(), QSize(300, 110));
    // Equal limits mean that the window cannot be resized.
    QCOMPARE(About->minimumSize(), About->maximumSize());

    const Qt::WindowFlags Flags = About->windowFlags();
    QCOMPARE(Flags & Qt::WindowType_Mask, Qt::Window); // a dialog type would be kept above the game
    QVERIFY(Flags & Qt::WindowCloseButtonHint);
    QVERIFY(Flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(Flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowStaysOnTopHint)));
    // windowIcon() falls back to the application's icon, so a null icon means that neither the
    // window nor the application supplies one.
    QVERIFY(About->windowIcon().isNull());
    // A window with a parent is kept above it by the window system, which would stop the game from
    // coming to the front.
    QVERIFY(!About->parentWidget());
    QCOMPARE(About->font().pixelSize(), 11);
    QVERIFY(!About->font().bold());

    QVERIFY(About->autoFillBackground());
    // grab() paints the widget into an image, so the window can stay hidden. The first two points
    // lie outside Panel1, which spans 8 to 296 across and 8 to 104 down.
    const QImage Shot = About->grab().toImage();
    QCOMPARE(Shot.pixelColor(3, 3), Navy);
    QCOMPARE(Shot.pixelColor(298, 108), Navy);
    QCOMPARE(Shot.pixelColor(150, 60), Navy); // inside the panel, between the labels
}

void TestAboutWindow::panelBevels()
{
    const QPalette Desktop = QApplication::palette();
    const QRgb Shadow = Desktop.color(QPalette::Dark).rgb(), Highlight = Desktop.color(QPalette::Light).rgb();
    // Converted to a format without transparency, so each pixel reads as opaque and compares
    // directly with the palette's rgb() values.
    const QImage Shot = About->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Panel1 spans 8..296 across and 8..104 down. Outer bevel lowered (dark
    // at the top and left), inner bevel raised (light at the top and left).
    QCOMPARE(Shot.pixel(150, 8), Shadow);
    QCOMPARE(Shot.pixel(8, 60), Shadow);
    QCOMPARE(Shot.pixel(150, 104), Highlight);
    QCOMPARE(Shot.pixel(296, 60), Highlight);
    QCOMPARE(Shot.pixel(150, 9), Highlight);
    QCOMPARE(Shot.pixel(9, 60), Highlight);
    // The inner bevel lies one pixel inside the outer one, hence 103 and 295 against 104 and 296.
    QCOMPARE(Shot.pixel(150, 103), Shadow);
    QCOMPARE(Shot.pixel(295, 60), Shadow);
    // The first column inside both bevels and, below, the last one outside the panel: the frame is
    // exactly two pixels thick.
    QCOMPARE(Shot.pixel(10, 60), Navy.rgb());
    QCOMPARE(Shot.pixel(7, 60), Navy.rgb());
}

void TestAboutWindow::aboutPicture()
{
    const QImage Picture = Part<QLabel>("ProgramIcon")->pixmap().toImage();
    QCOMPARE(Picture.size(), QSize(32, 32));
    const QRgb Aqua = qRgb(0, 255, 255), Blue = qRgb(0, 0, 255), NavyPixel = qRgb(0, 0, 128);
    int BlueAbove = 0, NavyBelow = 0;
    for (int Y = 0; Y < 32; ++Y) {
        for (int X = 0; X < 32; ++X) {
            const QRgb Pixel = Picture.pixel(X, Y);
            // Just three colours may occur: the ground, blue in rows 0 to 15 and navy in rows 16
            // to 31. A smoothed letter edge would give a blend and fail, with the pixel's place in
            // the message.
            QVERIFY2(Pixel == Aqua || Pixel == (Y < 16 ? Blue : NavyPixel), qPrintable(QStringLiteral("%1,%2").arg(X).arg(Y)));
            BlueAbove += Pixel == Blue;
            NavyBelow += Pixel == NavyPixel;
        }
    }
    QVERIFY(BlueAbove > 100); // large bold capitals
    QVERIFY(NavyBelow > 50);
    QCOMPARE(Picture.pixel(0, 0), Aqua);
    QCOMPARE(Picture.pixel(31, 31), Aqua);
    QCOMPARE(Picture.pixel(1, 2), Blue);       // the V's left arm
    QCOMPARE(Picture.pixel(10, 26), NavyPixel); // the o's left side

    // The box is the picture's size, so it shows every pixel as it is.
    QVERIFY(Part<QLabel>("ProgramIcon")->hasScaledContents());
    // 16 is the panel's offset of 8 plus the picture's own 8 inside the panel.
    const QImage Shown = About->grab(QRect(16, 16, 32, 32)).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(Shown, Picture.convertToFormat(QImage::Format_RGB32));
}

void TestAboutWindow::centredPlace_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("place");

    // Half the free room on each axis: (1024 - 300) / 2 = 362 and (768 - 110) / 2 = 329.
    QTest::newRow("one screen") << QRect(0, 0, 1024, 768) << QSize(300, 110) << QPoint(362, 329);
    QTest::newRow("odd room rounds down") << QRect(0, 0, 1023, 769) << QSize(300, 110) << QPoint(361, 329);
    // The screen's own origin is added: 1024 + (1280 - 306) / 2 = 1511.
    QTest::newRow("screen right of another") << QRect(1024, 0, 1280, 1024) << QSize(306, 130) << QPoint(1511, 447);
    QTest::newRow("screen left of and above another") << QRect(-1280, -200, 1280, 1024) << QSize(300, 110) << QPoint(-790, 257);
    // Here the free room is -100. Halving it would put the window at -50 with its left edge out of
    // sight, so it is held at the screen's edge.
    QTest::newRow("too wide") << QRect(0, 0, 200, 600) << QSize(300, 110) << QPoint(0, 245);
    QTest::newRow("too tall, own screen") << QRect(100, 50, 800, 80) << QSize(300, 110) << QPoint(350, 50);
    // Held at this screen's corner, which is not the desktop's origin.
    QTest::newRow("too large") << QRect(-640, 0, 100, 100) << QSize(300, 110) << QPoint(-640, 0);
}

void TestAboutWindow::centredPlace()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, window);
    QFETCH(QPoint, place);
    QCOMPARE(CentredPlace(screen, window), place);
}

void TestAboutWindow::refittedPlace_data()
{
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QRect>("last");
    QTest::addColumn<QVariant>("place"); // none: centred elsewhere

    const QRect Left(0, 0, 1024, 768), Right(1024, 0, 1280, 1024);
    const QSize Frame(302, 131);
    // A frame that is wholly visible is not moved.
    QTest::newRow("whole on its screen") << QList{Left} << QRect({100, 200}, Frame) << QVariant(QPoint(100, 200));
    // Columns 994 to 1295 cross the border at 1024, but the two screens together show all of the
    // frame, so it stays. With the right screen gone it moves left to 1024 - 302 = 722.
    QTest::newRow("across two screens") << QList{Left, Right} << QRect({994, 300}, Frame) << QVariant(QPoint(994, 300));
    QTest::newRow("across, one screen gone") << QList{Left} << QRect({994, 300}, Frame) << QVariant(QPoint(722, 300));
    QTest::newRow("off the desktop's left edge") << QList{Left, Right} << QRect({-40, 200}, Frame) << QVariant(QPoint(0, 200));
    // Its top-left corner below the shorter screen, most of it on the taller one.
    QTest::newRow("below a shorter screen") << QList{Left, Right} << QRect({900, 700}, Frame) << QVariant(QPoint(1024, 700));
    // It cannot fit, so the top-left corner is what stays in view.
    QTest::newRow("larger than its screen") << QList{QRect(0, 0, 200, 100)} << QRect({-50, -20}, Frame) << QVariant(QPoint(0, 0));
    QTest::newRow("its screen gone") << QList{Left} << QRect({1500, 400}, Frame) << QVariant();
    // The screen's last column is 1023, so a frame starting at 1024 shares no pixel with it and
    // counts as off the screen.
    QTest::newRow("touching a screen's edge") << QList{Left} << QRect({1024, 0}, Frame) << QVariant();
    QTest::newRow("no screen") << QList<QRect>{} << QRect({100, 200}, Frame) << QVariant();
}

void TestAboutWindow::refittedPlace()
{
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, last);
    QFETCH(QVariant, place);
    const std::optional<QPoint> Refitted = RefittedPlace(screens, last);
    // An invalid QVariant stands for no place, so the empty optional can be compared with the
    // table's empty entries.
    QCOMPARE(Refitted ? QVariant(*Refitted) : QVariant(), place);
}

void TestAboutWindow::aboutCommandShowsOneWindowBesideTheGame()
{
    Form->findChild<QAction *>("N5")->trigger(); // a game runs
    ChooseAbout();
    QVERIFY(QTest::qWaitForWindowActive(About.get()));
    // The game must stay usable beside the About window: nothing modal, the main window enabled
    // and its timer still running.
    QVERIFY(!About->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(Form->isEnabled());
    QVERIFY(Form->findChild<QTimer *>("Timer1")->isActive());

    // The player goes back to the game, then asks again: the same window
    // comes to the front.
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    ChooseAbout();
    QVERIFY(QTest::qWaitForWindowActive(About.get()));
    // Comparing the whole list also catches a second About window, which a check of About alone
    // would miss.
    QCOMPARE(VisibleAboutWindows(), QList<QWidget *>{About.get()});
    QVERIFY(Form->isVisible());
    QVERIFY(Form->findChild<QTimer *>("Timer1")->isActive());
}

void TestAboutWindow::firstShowingCentresTheFrameOnTheActiveWindowsScreen_data()
{
    // ctest also runs this on two screens side by side.
    QTest::addColumn<int>("screen");
    // One row for each screen present, so a run with a single screen tests just that one.
    for (int Screen = 0; Screen < QGuiApplication::screens().size(); ++Screen)
        QTest::addRow("screen %d", Screen + 1) << Screen;
}

void TestAboutWindow::firstShowingCentresTheFrameOnTheActiveWindowsScreen()
{
    QFETCH(int, screen);
    QScreen *Target = QGuiApplication::screens().at(screen);
    const QRect Screen = Target->geometry();
    Form->move(Screen.topLeft() + QPoint(74, 183));
    // The move to another screen is reported later, and the About window is placed by the active
    // window's screen, so wait for it before choosing the command.
    EVENTUALLY_COMPARE(Form->screen(), Target);
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));

    ChooseAbout();
    QVERIFY(QTest::qWaitForWindowExposed(About.get()));
    // The frame's size is known once the window is on the screen, hence the wait for exposure
    // first.
    const QSize Frame = About->frameGeometry().size();
    QVERIFY(Frame.width() > 300 && Frame.height() > 110); // framed, as a manager does
    // The frame is centred, not the 300 x 110 contents. A 302 x 131 frame on a 1024 x 768 screen
    // would stand at 361, 318.
    EVENTUALLY_COMPARE(About->frameGeometry().topLeft(),
                       Screen.topLeft() + QPoint((Screen.width() - Frame.width()) / 2, (Screen.height() - Frame.height()) / 2));
    QCOMPARE(About->screen(), Target);
}

void TestAboutWindow::laterShowingsComeBackWholeOnTheScreens_data()
{
    // This platform leaves a hidden window where it was: that a window
    // manager's drift is undone is seen under real ones (e2e_wm_*).
    QTest::addColumn<Drag>("drag");
    QTest::addColumn<Back>("back");
    QTest::newRow("not dragged") << Drag::None << Back::Kept;
    QTest::newRow("dragged aside") << Drag::Aside << Back::Kept;
    QTest::newRow("partly off the right edge") << Drag::PartlyOffRightEdge << Back::Fitted;
    QTest::newRow("off every screen") << Drag::OffEveryScreen << Back::Centred;
}

void TestAboutWindow::laterShowingsComeBackWholeOnTheScreens()
{
    QFETCH(Drag, drag);
    QFETCH(Back, back);
    // The main window on the rightmost screen: off its right edge is off the
    // desktop, and in the two-screen run it is not the primary screen.
    QScreen *Rightmost = QGuiApplication::screens().last();
    const QRect Screen = Rightmost->geometry();
    // Makes sure that the last screen in the list really is the rightmost, which the rows about
    // the right edge depend on.
    QCOMPARE(Rightmost->virtualGeometry().right(), Screen.right());
    Form->move(Screen.topLeft() + QPoint(74, 183));
    EVENTUALLY_COMPARE(Form->screen(), Rightmost);
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));

    ChooseAbout();
    QVERIFY(QTest::qWaitForWindowExposed(About.get()));
    const QSize Frame = About->frameGeometry().size();
    const QPoint Centred = CentredPlace(Screen, Frame);
    EVENTUALLY_COMPARE(About->frameGeometry().topLeft(), Centred);

    // The frame's corner, not that of the contents, as are Centred and Expected. A window that is
    // not dragged stays at the centred place.
    QPoint LeftAt = Centred;
    switch (drag) {
    case Drag::None: break;
    case Drag::Aside: LeftAt = Screen.topLeft() + QPoint(12, 34); break;
    // topRight() is the last column on the screen, so 101 columns of the frame remain visible.
    case Drag::PartlyOffRightEdge: LeftAt = Screen.topRight() + QPoint(-100, 34); break;
    // No pixel is left on a screen, so there is nothing to fit and the window is centred again.
    case Drag::OffEveryScreen: LeftAt = Screen.bottomRight() + QPoint(500, 500); break;
    }
    // Adds whatever lies between pos() and the frame's corner, so that the frame itself lands on
    // LeftAt.
    About->move(LeftAt + About->pos() - About->frameGeometry().topLeft());
    QCOMPARE(About->frameGeometry().topLeft(), LeftAt);
    // right() is the last column inside the screen, so one is added to get its edge. On a
    // 1024-pixel screen at 0 a 302-pixel frame goes to 1023 + 1 - 302 = 722.
    const QPoint Expected = back == Back::Kept     ? LeftAt
                            : back == Back::Fitted ? QPoint(Screen.right() + 1 - Frame.width(), LeftAt.y())
                                                   : Centred;

    // Repeated against the same expected place, because a small shift at each showing would add
    // up.
    for (int Cycle = 0; Cycle < 3; ++Cycle) {
        About->close();
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        ChooseAbout();
        QVERIFY(QTest::qWaitForWindowExposed(About.get()));
        // The widget and its native window agree: showing would otherwise
        // send the window back to where the widget last stood.
        QCOMPARE(About->frameGeometry(), QRect(Expected, Frame));
        QCOMPARE(About->windowHandle()->frameGeometry(), QRect(Expected, Frame));
    }
}

void TestAboutWindow::closingOnlyHides()
{
    ChooseAbout();
    // close() returns true when the window accepts it. The object has to survive, since the menu
    // command shows the same one again.
    QVERIFY(About->close()); // the close box
    QVERIFY(!About->isVisible());
    QCOMPARE(AboutBox, About.get());
    QVERIFY(Form->isVisible());

    ChooseAbout();
    QVERIFY(QTest::qWaitForWindowActive(About.get()));
    // Escape has to work like the close box, although the window is not of a dialog type.
    QTest::keyClick(About.get(), Qt::Key_Escape);
    QVERIFY(!About->isVisible());
    QCOMPARE(VisibleAboutWindows(), QList<QWidget *>{});
}

void TestAboutWindow::minimizedAloneComesBackThroughTheMenu()
{
    ChooseAbout();
    QVERIFY(QTest::qWaitForWindowActive(About.get()));
    // Set directly, because the window has no minimize button to press.
    About->setWindowState(Qt::WindowMinimized); // the manager's minimize command
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));

    ChooseAbout();
    // Checked without waiting: the window must be back to normal by the time the click has been
    // handled. Its activation comes later through the window system.
    QVERIFY(!About->isMinimized());
    QVERIFY(About->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(About.get()));
    QVERIFY(!Form->isMinimized());
}

void TestAboutWindow::followsTheMainWindowsMinimize_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("open") << true;
    QTest::newRow("closed") << false;
}

void TestAboutWindow::followsTheMainWindowsMinimize()
{
    QFETCH(bool, open);
    ChooseAbout();
    // A place away from the centre, so that a restore which centred the window again would show.
    About->move(40, 50);
    // The closed row also opens the window first, so it tells a window the player closed from one
    // hidden by the minimize.
    if (!open)
        About->close();

    Form->setWindowState(Qt::WindowMinimized);
    // No wait is needed here, as the state change is delivered inside setWindowState().
    QVERIFY(!About->isVisible());
    Form->setWindowState(Qt::WindowNoState);
    // A window that was closed before the minimize must not appear with the restore.
    QCOMPARE(About->isVisible(), open);
    QCOMPARE(About->pos(), QPoint(40, 50));

    // Minimized and restored again: still as it was.
    Form->setWindowState(Qt::WindowMinimized);
    // The second round catches a note of the first one that was left behind and would show or hide
    // the window wrongly.
    Form->setWindowState(Qt::WindowNoState);
    QCOMPARE(About->isVisible(), open);
}

void TestAboutWindow::closingTheMainWindowEndsTheProgram()
{
    ChooseAbout();
    QVERIFY(About->isVisible());

    // Put off by a timer so that the close happens inside exec(); a request to quit made before
    // the loop runs is lost. The About window is still open when the main window is told to close,
    // so the program must not wait for the player to close it.
    QTimer::singleShot(0, Form.get(), [this] { Form->close(); });
    QTimer Deadline; // a program that stays alive fails here instead of hanging
    Deadline.setSingleShot(true);
    connect(&Deadline, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    Deadline.start(3000);
    // 0 means the program ended by itself, 1 that the deadline ended it.
    QCOMPARE(QApplication::exec(), 0);
}

// Makes the QApplication and runs the slots. The include below brings in the meta-object code,
// which is needed here because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestAboutWindow)
#include "tst_AboutWindow.moc"
