// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Board.h"
#include "Named.h"
#include "Player.h"
#include "Unit1.h"

#include <QtTest>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <memory>

// The main window as its layout draws it, and how it answers the mouse and
// the keyboard before any game has started.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function, and around each row of a
    // data-driven one, so a test may move tiles or choose a level without the next one seeing it.
    void init();
    void cleanup();

    // Qt Test calls a slot whose name ends in _data first, then runs the slot of the plain name
    // once for each row it added.
    void controls_data();
    void controls();
    void windowFrame();
    void startState();
    void menuBar();
    void exitClosesTheWindow();
    void facesAndColours();
    void captionsFit();
    void boardPicture();
    void timeFieldShowsLeadingDigits();

    void clickMovesAnEnabledTile();
    void keysPressAFocusedTile_data();
    void keysPressAFocusedTile();
    void tabReachesTheLevelsAtTheCheckedOne();
    void arrowsWalkTheBoard_data();
    void arrowsWalkTheBoard();
    void keyboardAlonePlaysAMove();
    void f10OpensTheMenuBar();

private:
    // Without a template argument it gives a plain QWidget, enough for geometry, focus and enabled
    // state; a test names the class only where it reads something particular to it.
    template <typename T = QWidget>
    T *Control(const char *Name) const { return Named<T>(Form.get(), Name); }
    // Kept out of the slots, since Qt Test would run a private slot as a test of its own.
    void EnableTiles();

    // Lives from init() to cleanup(); a pointer got from Control() belongs to this form and must
    // not outlive the test that asked for it.
    std::unique_ptr<TForm1> Form;
};

// Waits only until the window is exposed, which is enough for geometry and painting. Tests whose
// keys go through the window also wait for it to become active. If the check here fails, Qt Test
// does not run the test function itself.
void TestMainWindow::init()
{
    Form = std::make_unique<TForm1>();
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
}

void TestMainWindow::cleanup()
{
    Form.reset();
}

// Makes the board playable without START, so there is no shuffle: the tiles keep their solved
// order with the empty place at cell 16, and the tests can name the exact tile that must move.
void TestMainWindow::EnableTiles()
{
    for (int Cell = 1; Cell <= CellCount; ++Cell)
        Form->SetTileEnabled(Cell, true);
}

// One row for each visible control, keyed by object name. Names starting with "T" or "RadioButton"
// also select extra checks in controls(), so a new row's name matters.
void TestMainWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place"); // within the parent: the client area, or the level group
    QTest::addColumn<QString>("caption");

    for (int Cell = 1; Cell <= CellCount; ++Cell) {
        // Tiles are 49 pixels wide and high but stand 48 apart, so neighbours share a one-pixel
        // edge. T7 is in column 2 of row 1, counted from 0, which gives x = 8 + 96 = 104 and y =
        // 80 + 48 = 128.
        const QRect Place(8 + 48 * ((Cell - 1) % 4), 80 + 48 * ((Cell - 1) / 4), 49, 49);
        const QString Name = QStringLiteral("T%1").arg(Cell);
        QTest::newRow(qPrintable(Name)) << Name << Place << QString::fromStdString(SolvedLabel(Cell));
    }
    // The blanks after "5" belong to the caption: controls() compares the text exactly, while
    // captionsFit() trims it before measuring.
    const QStringList Levels{"1", "2", "3", "4", "5  ", "6", "7", "8", "9", "10"};
    for (int Level = 1; Level <= 10; ++Level) {
        // Two rows of five, placed within GroupBox1. The last level of each row is 33 wide instead
        // of 25: RadioButton10 starts at 8 + 96 = 104 and ends at 137, inside the group's 145.
        const QRect Place(8 + 24 * ((Level - 1) % 5), Level <= 5 ? 16 : 40, Level % 5 ? 25 : 33, 17);
        const QString Name = QStringLiteral("RadioButton%1").arg(Level);
        QTest::newRow(qPrintable(Name)) << Name << Place << Levels[Level - 1];
    }
    QTest::newRow("GroupBox1") << "GroupBox1" << QRect(56, 8, 145, 65) << "Сложность:";
    QTest::newRow("Edit1") << "Edit1" << QRect(8, 48, 41, 21) << "0c.";
    QTest::newRow("Edit1Label") << "Edit1Label" << QRect(8, 32, 36, 13) << "Время:";
    // The label holds a pixmap, and a QLabel showing a pixmap has an empty text.
    QTest::newRow("Image1") << "Image1" << QRect(8, 0, 33, 33) << "";
}

// Checks one control against its row: place, visibility, caption, parent and, for a tile, the
// cursor.
void TestMainWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, caption);

    QWidget *Widget = Control(qPrintable(name));
    QCOMPARE(Widget->geometry(), place);
    QVERIFY(Widget->isVisible());
    // Each kind of control keeps its caption under a different getter. QAbstractButton covers both
    // tiles and levels; a control of no listed kind leaves Text empty and so fails unless its row
    // expects "".
    QString Text;
    if (auto *Button = qobject_cast<QAbstractButton *>(Widget))
        Text = Button->text();
    else if (auto *Group = qobject_cast<QGroupBox *>(Widget))
        Text = Group->title();
    else if (auto *Edit = qobject_cast<QLineEdit *>(Widget))
        Text = Edit->text();
    else if (auto *Label = qobject_cast<QLabel *>(Widget))
        Text = Label->text();
    QCOMPARE(Text, caption);

    const bool InGroup = name.startsWith(QLatin1String("RadioButton"));
    // geometry() is relative to the parent, so the places compared above mean what the table says
    // only if the parent is the right one too.
    QCOMPARE(Widget->parentWidget(), InGroup ? Control("GroupBox1") : Form->centralWidget());
    // Among the names in the table, only those of the tiles begin with "T".
    if (name.startsWith(QLatin1Char('T')))
        QCOMPARE(Widget->cursor().shape(), Qt::PointingHandCursor);
}

void TestMainWindow::windowFrame()
{
    QCOMPARE(Form->windowTitle(), QStringLiteral("Vel_Зельмарки 1.1"));
    QCOMPARE(Form->centralWidget()->size(), QSize(205, 278));
    QCOMPARE(Form->centralWidget()->pos(), QPoint(0, Form->menuBar()->height()));
    QCOMPARE(Form->size(), QSize(205, 278 + Form->menuBar()->height()));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(Form->minimumSize(), Form->maximumSize());
    QCOMPARE(Form->pos(), QPoint(74, 183));
    // The layout file holds the same size, client area and 18-pixel menu bar
    // together, so that a designer shows the window as it runs.
    QCOMPARE(Form->menuBar()->height(), 18);
    // The layout is set up on a bare window that is never shown, so the sizes compared are those
    // setupUi() gives, without anything TForm1 does at run time.
    QMainWindow Designed;
    Ui::TForm1 Layout;
    Layout.setupUi(&Designed);
    QCOMPARE(Designed.size(), Form->size());
    QCOMPARE(Layout.MainMenu1->geometry(), Form->menuBar()->geometry());

    const Qt::WindowFlags Flags = Form->windowFlags();
    QVERIFY(Flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(Flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(Flags & Qt::WindowMaximizeButtonHint));
    // Both pictures are brought to one format without alpha first, because comparing QImages takes
    // their format into account as well as their pixels.
    QCOMPARE(Form->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32),
             Control<QLabel>("Image1")->pixmap().toImage().convertToFormat(QImage::Format_RGB32));
}

// The board starts in solved order but disabled, with level 1 the only one checked and the clock
// stopped at zero. Other tests build on this, such as those that expect cell 16 to be empty after
// EnableTiles().
void TestMainWindow::startState()
{
    for (int Cell = 1; Cell <= CellCount; ++Cell) {
        QCOMPARE(Form->TileCaption(Cell), SolvedLabel(Cell));
        QVERIFY(!Form->TileEnabled(Cell));
    }
    for (int Level = 1; Level <= 10; ++Level)
        QCOMPARE(Form->RadioChecked(Level), Level == 1);
    QCOMPARE(Control<QLineEdit>("Edit1")->text(), QStringLiteral("0c."));
    QVERIFY(!Control("Edit1")->isEnabled());
    QVERIFY(Control<QLineEdit>("Edit1")->isReadOnly());
    QVERIFY(!Control("Edit1Label")->isEnabled());
    QVERIFY(!Form->findChild<QTimer *>("Timer1")->isActive());
    QCOMPARE(Form->CellNo, 0);
    QCOMPARE(Form->Seconds, 0);
}

void TestMainWindow::menuBar()
{
    auto *Bar = Control<QMenuBar>("MainMenu1");
    QCOMPARE(Form->menuBar(), Bar);
    QStringList Texts;
    for (QAction *Command : Bar->actions()) {
        Texts << Command->text();
        QVERIFY(!Command->menu());
        // Each command stands whole in the bar, none in an overflow popup.
        const QRect Place = Bar->actionGeometry(Command);
        // QRect::right() is the last column inside the rectangle, x + width - 1, so it must be
        // less than the bar's width for the command to end within the bar.
        QVERIFY2(Place.isValid() && Place.right() < Bar->width(), qPrintable(Command->text()));
    }
    QCOMPARE(Texts, (QStringList{"&СТАРТ", "&О программе", "&Выход"}));
    // Compares the actions themselves and their order: N5 is START, N4 About and N2 Exit, so the
    // object names do not follow the order in the bar.
    QCOMPARE(Bar->actions(), (QList<QAction *>{Control<QAction>("N5"), Control<QAction>("N4"), Control<QAction>("N2")}));
}

void TestMainWindow::exitClosesTheWindow()
{
    // QTRY_VERIFY keeps processing events while it waits, so the window need not be hidden already
    // when ChooseCommand() returns.
    ChooseCommand(Form.get(), "N2");
    QTRY_VERIFY(!Form->isVisible());
    // Closing it quits the event loop; the end-to-end test sees the process end.
    QVERIFY(Form->testAttribute(Qt::WA_QuitOnClose));
}

void TestMainWindow::facesAndColours()
{
    // QFontInfo tells the family really in use after font matching, while QFont::family() repeats
    // what was asked for. A missing font that Qt replaced with another would pass unnoticed with
    // the latter.
    QCOMPARE(QFontInfo(Form->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(Form->font().pixelSize(), 11);
    QCOMPARE(Control("MainMenu1")->font(), Form->font());

    const QFont Tile = Control("T7")->font();
    QCOMPARE(QFontInfo(Tile).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(Tile.pixelSize(), 32);
    QVERIFY(Tile.bold());

    const QFont Level = Control("RadioButton3")->font();
    QCOMPARE(Level.pixelSize(), 11);
    QVERIFY(Level.underline());
    QVERIFY(!Level.bold());

    const QFont Time = Control("Edit1")->font();
    QVERIFY2(QFontInfo(Time).family().startsWith(QLatin1String("AR PL UMing")), qPrintable(QFontInfo(Time).family()));
    QCOMPARE(Time.pixelSize(), 13);
    QVERIFY(Time.bold());

    // The expected colours are taken from the application's palette by role, not written as fixed
    // values, so the test holds under whatever palette the application has.
    const QPalette Desktop = QApplication::palette();
    QWidget *Client = Form->centralWidget();
    // Without this flag a child widget does not fill itself with its own Window colour, and
    // setting the palette alone would not colour the client area.
    QVERIFY(Client->autoFillBackground());
    QCOMPARE(Client->palette().color(QPalette::Window), Desktop.color(QPalette::Link));
    QCOMPARE(Control("GroupBox1")->palette().color(QPalette::WindowText), Desktop.color(QPalette::Base));
    QCOMPARE(Control("RadioButton10")->palette().color(QPalette::WindowText), Desktop.color(QPalette::Base));

    // The client area really is painted in that colour, and the picture's
    // box shows it in its last column and row.
    const QImage Shot = Client->grab().toImage();
    // A bare spot: the level group ends at row 8 + 65 - 1 = 72 and the tiles begin at row 80, so
    // row 76 lies between them.
    QCOMPARE(Shot.pixelColor(100, 76), Desktop.color(QPalette::Link));
    // Image1 stands at 8,0 and is 33 pixels wide and high, while its picture is 32. Column 32 of
    // the box, x = 40 in the client area, is thus left uncovered.
    QCOMPARE(Shot.pixelColor(8 + 32, 0 + 10), Desktop.color(QPalette::Link));
    // This point also lies in the top row of Edit1Label, which starts at y = 32, so that label
    // must paint nothing here either.
    QCOMPARE(Shot.pixelColor(8 + 10, 0 + 32), Desktop.color(QPalette::Link));
}

void TestMainWindow::captionsFit()
{
    // At the layout's 96 dpi every caption stands whole inside its control.
    for (int Cell = 10; Cell <= 15; ++Cell) {
        // Only the two-digit captions, cells 10 to 15, are measured: the single digits are
        // narrower and cell 16 is empty. Of the tile's 49 pixels, 8 are kept free, which leaves 41
        // for the text.
        auto *Tile = Control<QPushButton>(qPrintable(QStringLiteral("T%1").arg(Cell)));
        QVERIFY(Tile->fontMetrics().horizontalAdvance(Tile->text()) <= Tile->width() - 8);
        QVERIFY(Tile->fontMetrics().height() <= Tile->height());
    }
    for (int Level = 1; Level <= 10; ++Level) {
        auto *Radio = Control<QRadioButton>(qPrintable(QStringLiteral("RadioButton%1").arg(Level)));
        // The style decides where the text starts beside the round indicator, so it is asked with
        // an option filled from the real button. Only the left edge of the answer is used; the
        // text must end by the button's own width.
        QStyleOptionButton Option;
        Option.initFrom(Radio);
        Option.text = Radio->text();
        const QRect Text = Radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &Option, Radio);
        QVERIFY2(Text.left() + Radio->fontMetrics().horizontalAdvance(Radio->text().trimmed()) <= Radio->width(),
                 qPrintable(Radio->text()));
    }
    auto *Group = Control<QGroupBox>("GroupBox1");
    QVERIFY(Group->fontMetrics().horizontalAdvance(Group->title()) < Group->width());
    auto *Label = Control<QLabel>("Edit1Label");
    QVERIFY(Label->fontMetrics().horizontalAdvance(Label->text()) <= Label->width());

    auto *Edit = Control<QLineEdit>("Edit1");
    QStyleOptionFrame Frame;
    Frame.initFrom(Edit);
    // initFrom() does not set the frame's line width. Left at zero, the contents rectangle would
    // not be reduced by the frame and the check would be too lenient.
    Frame.lineWidth = Edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &Frame, Edit);
    const QRect Inside = Edit->style()->subElementRect(QStyle::SE_LineEditContents, &Frame, Edit);
    // Three digits of seconds must stand whole in the field. Longer times may be cut, in the way
    // timeFieldShowsLeadingDigits() checks.
    QVERIFY2(Edit->fontMetrics().horizontalAdvance(QStringLiteral("999c.")) <= Inside.width() - 4,
             qPrintable(QStringLiteral("%1 in %2").arg(Edit->fontMetrics().horizontalAdvance("999c.")).arg(Inside.width())));
}

// The picture is the solved board in small: four by four squares, 8 pixels apart, each with a face
// of 7 by 7 pixels and a line on its right and lower side.
void TestMainWindow::boardPicture()
{
    auto *Image1 = Control<QLabel>("Image1");
    // Scaling would stretch the 32-pixel picture over the 33-pixel label, and the uncovered column
    // and row that facesAndColours() looks at would be gone.
    QVERIFY(!Image1->hasScaledContents());
    QCOMPARE(Image1->alignment() & (Qt::AlignLeft | Qt::AlignTop), Qt::AlignLeft | Qt::AlignTop);

    const QImage Picture = Image1->pixmap().toImage();
    QCOMPARE(Picture.size(), QSize(32, 32));
    const QRgb Black = qRgb(0, 0, 0), White = qRgb(255, 255, 255);
    for (int Y = 0; Y < 32; ++Y) {
        for (int X = 0; X < 32; ++X) {
            const QRgb Pixel = Picture.pixel(X, Y);
            // With only these two colours allowed, Row below may write every pixel that is not
            // black as a white one.
            QVERIFY2(Pixel == Black || Pixel == White, qPrintable(QStringLiteral("%1,%2").arg(X).arg(Y)));
            // One-pixel black lines right of and below every square.
            if (X % 8 == 7 || Y % 8 == 7)
                QCOMPARE(Pixel, Black);
        }
    }
    // Writes Width pixels from X, Y rightwards as text, '#' for black. Row(24, 17, 7) reads
    // columns 24 to 30 of row 17: the face of square 12, which starts at 24,16, in its second row.
    auto Row = [&](int X, int Y, int Width) {
        QString Bits;
        for (int I = 0; I < Width; ++I)
            Bits += Picture.pixel(X + I, Y) == Black ? QLatin1Char('#') : QLatin1Char('.');
        return Bits;
    };
    // Square 1: a one-pixel "1" in the middle, white margins around it.
    for (int Y = 1; Y <= 5; ++Y)
        QCOMPARE(Row(0, Y, 7), QStringLiteral("...#..."));
    QCOMPARE(Row(0, 0, 7), QStringLiteral("......."));
    QCOMPARE(Row(0, 6, 7), QStringLiteral("......."));
    // Square 8: a three-by-five "8".
    QCOMPARE(Row(24, 9, 7), QStringLiteral("..###.."));
    QCOMPARE(Row(24, 10, 7), QStringLiteral("..#.#.."));
    QCOMPARE(Row(24, 11, 7), QStringLiteral("..###.."));
    // Square 12: a one-pixel 1 beside a three-pixel 2.
    QCOMPARE(Row(24, 17, 7), QStringLiteral(".#.###."));
    QCOMPARE(Row(24, 20, 7), QStringLiteral(".#.#..."));
    // Square 16 is blank.
    for (int Y = 24; Y < 31; ++Y)
        QCOMPARE(Row(24, Y, 7), QStringLiteral("......."));
}

void TestMainWindow::timeFieldShowsLeadingDigits()
{
    auto *Edit = Control<QLineEdit>("Edit1");
    // The comma operator sets the text before the field is grabbed, so each image shows its own
    // text.
    const QImage Short = (Form->SetTimeText("1c."), Edit->grab().toImage());
    const QImage Long = (Form->SetTimeText("1234567c."), Edit->grab().toImage());
    QCOMPARE(Edit->text(), QStringLiteral("1234567c."));
    // Both begin with the same "1" at the left edge: the long text is cut at
    // the right, not scrolled to its end.
    const QRect FirstDigit(0, 0, 10, Edit->height());
    // The second characters differ, "c" and "2", so the ten columns compared must end before the
    // second one begins.
    QCOMPARE(Long.copy(FirstDigit), Short.copy(FirstDigit));
}

// The buttons stay where they are and only their captions move. "12" goes down to cell 16, then
// "11" goes right to cell 12, which leaves the empty place at 11, two rows and two columns from
// T1.
void TestMainWindow::clickMovesAnEnabledTile()
{
    QTest::mouseClick(Control("T12"), Qt::LeftButton);
    QCOMPARE(Form->TileCaption(16), SolvedLabel(16)); // disabled: nothing moves

    EnableTiles();
    QTest::mouseClick(Control("T12"), Qt::LeftButton);
    QCOMPARE(Form->TileCaption(16), CellLabel("12"));
    QCOMPARE(Form->TileCaption(12), CellLabel());
    QTest::mouseClick(Control("T11"), Qt::LeftButton);
    QCOMPARE(Form->TileCaption(12), CellLabel("11"));
    QTest::mouseClick(Control("T1"), Qt::LeftButton); // not beside the empty place
    QCOMPARE(Form->TileCaption(1), CellLabel("1"));
}

void TestMainWindow::keysPressAFocusedTile_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("moves");
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
    // A keypad key carries KeypadModifier by itself, so it must not be refused the way Shift, Ctrl
    // and Alt are in the rows below.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
    QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier) << false;
    QTest::newRow("digit") << int(Qt::Key_5) << Qt::KeyboardModifiers() << false;
}

void TestMainWindow::keysPressAFocusedTile()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, moves);

    // T15 lies directly left of the empty cell 16, so an accepted key shows at once as "15" in
    // cell 16.
    QWidget *Tile = Control("T15");
    QTest::keyClick(Tile, Qt::Key(key), modifiers); // disabled: ignored
    QCOMPARE(Form->TileCaption(16), CellLabel());

    EnableTiles();
    Tile->setFocus();
    QTest::keyClick(Tile, Qt::Key(key), modifiers);
    QCOMPARE(Form->TileCaption(16), moves ? CellLabel("15") : CellLabel());
}

void TestMainWindow::tabReachesTheLevelsAtTheCheckedOne()
{
    EnableTiles();
    Control<QRadioButton>("RadioButton4")->setChecked(true);
    Form->activateWindow();
    Control("T1")->setFocus();

    QStringList Order;
    // A full round has 17 stops, the 16 tiles and one level. Eighteen Tabs from T1 pass T2 to T16,
    // the checked level and T1, and end on T2, which shows that the order closes on itself and
    // that the disabled time field is no stop.
    for (int Press = 0; Press < 18; ++Press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Order << QApplication::focusWidget()->objectName();
    }
    QStringList Expected;
    for (int Cell = 2; Cell <= CellCount; ++Cell)
        Expected << QStringLiteral("T%1").arg(Cell);
    Expected << "RadioButton4" << "T1" << "T2";
    QCOMPARE(Order, Expected);

    // From T2, the first step back reaches T1 and the second the checked level, so the way
    // backwards also enters the group at that one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("RadioButton4"));

    // Clicking another level makes it the group's one tab stop.
    QTest::mouseClick(Control("RadioButton9"), Qt::LeftButton, {}, QPoint(6, 8));
    QVERIFY(Control<QRadioButton>("RadioButton9")->isChecked());
    // T16 is the last tile, so a single Tab from it must arrive at the group's tab stop.
    Control("T16")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("RadioButton9"));
}

void TestMainWindow::arrowsWalkTheBoard_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("to");
    const Qt::KeyboardModifiers None;
    // Cell 6 is in the second row and second column, so it has a neighbour on all four sides: 2
    // above, 10 below, 5 on the left and 7 on the right.
    QTest::newRow("up a row") << 6 << int(Qt::Key_Up) << None << 2;
    QTest::newRow("down a row") << 6 << int(Qt::Key_Down) << None << 10;
    QTest::newRow("left") << 6 << int(Qt::Key_Left) << None << 5;
    QTest::newRow("right") << 6 << int(Qt::Key_Right) << None << 7;
    QTest::newRow("keypad arrow") << 6 << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 10;
    // At the edge the focus stays on the board rather than leaving it as Tab
    // would, and a row does not run on into the next.
    QTest::newRow("top edge") << 3 << int(Qt::Key_Up) << None << 3;
    QTest::newRow("bottom edge") << 14 << int(Qt::Key_Down) << None << 14;
    QTest::newRow("row start") << 5 << int(Qt::Key_Left) << None << 5;
    QTest::newRow("row end") << 8 << int(Qt::Key_Right) << None << 8;
    // The empty place is a button like the others: the focus lands on it.
    QTest::newRow("onto the empty place") << 12 << int(Qt::Key_Down) << None << 16;
    QTest::newRow("off the empty place") << 16 << int(Qt::Key_Left) << None << 15;
}

void TestMainWindow::arrowsWalkTheBoard()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, to);

    EnableTiles();
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    Control(qPrintable(QStringLiteral("T%1").arg(from)))->setFocus();
    // The key is given to the window, not to a tile, so it takes the route of a real one to
    // whichever widget has the focus. That is why the window must be active first.
    QTest::keyClick(Form->windowHandle(), Qt::Key(key), modifiers);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("T%1").arg(to));
    QCOMPARE(Form->TileCaption(16), CellLabel()); // walking moves no tile
}

void TestMainWindow::keyboardAlonePlaysAMove()
{
    EnableTiles();
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    Control("T1")->setFocus();
    // The arrows lead from T1 over 5, 9, 10 and 11 to 12, right above the empty place; Space then
    // presses T12.
    for (Qt::Key Key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space})
        QTest::keyClick(Form->windowHandle(), Key);
    QCOMPARE(Form->TileCaption(16), CellLabel("12"));
    QCOMPARE(Form->TileCaption(12), CellLabel());
    QVERIFY(Control("T12")->hasFocus()); // now the empty place
}

void TestMainWindow::f10OpensTheMenuBar()
{
    // As a lone Alt does: the menu bar takes the focus at its first command,
    // Escape or F10 again gives the focus back, and Enter chooses.
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    auto *Bar = Control<QMenuBar>("MainMenu1");
    QWidget *Level = Control("RadioButton1");
    Level->setFocus();
    // Each way out gets its own round, and the second round also shows that the bar can be entered
    // again after it was left.
    for (Qt::Key Leave : {Qt::Key_Escape, Qt::Key_F10}) {
        QTest::keyClick(Form->windowHandle(), Qt::Key_F10);
        QVERIFY(Bar->hasFocus());
        QCOMPARE(Bar->activeAction(), Control<QAction>("N5"));
        QTest::keyClick(Form->windowHandle(), Leave);
        QVERIFY(Level->hasFocus());
    }
    // T1 is disabled in a fresh window, and this test does not call EnableTiles(), so finding it
    // enabled afterwards proves that Enter ran START. The focus must return to the level here as
    // well.
    QTest::keyClick(Form->windowHandle(), Qt::Key_F10);
    QTest::keyClick(Form->windowHandle(), Qt::Key_Return);
    QVERIFY(Control("T1")->isEnabled()); // START
    QVERIFY(Level->hasFocus());
}

// Supplies a main() that creates the QApplication and runs the test's slots. As the Q_OBJECT class
// is defined in a .cpp, its moc output has to be included after it.
QTEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
