// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Announcer.h"
#include "Board.h"
#include "Player.h"
#include "Spoken.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QtTest>

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <memory>


// What a screen reader hears of the main window as it walks the window's
// accessible objects.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void boardReadsTileNumbersAndTheEmptyPlace();
    void namesFollowTheMoves();
    void timeFieldIsReadOnlyTextNamedAndRead();
    void timeFieldGivesItsCharactersPlaces();
    void timeLabelIsALooseText();
    void levelsReadTheirNumbers();
    void levelGroupIsNamedOnce();
    void aboutIsADialogReadByItsTitle();
    void aboutIsHeardWhole();
    void picturesHaveSpokenNames();

    void movesAreAnnounced();
    void arrowsAtTheEdgeAreAnnounced_data();
    void arrowsAtTheEdgeAreAnnounced();
    void startAndWinAreAnnounced();
    void builtOnlyOnceAScreenReaderListens();

private:
    QAccessibleInterface *Reader(const char *Name) const
    {
        return QAccessible::queryAccessibleInterface(Form->findChild<QWidget *>(QLatin1String(Name)));
    }
    QStringList BoardAsHeard() const;
    void CheckNoticeShows(const QString &Text) const;
    QWidget *Control(const char *Name) const { return Form->findChild<QWidget *>(QLatin1String(Name)); }
    void EnableTiles();

    void Listen();
    static void NoScreenReader();

    std::unique_ptr<TForm1> Form;
    // What the game has announced. Qt's offscreen platform has no active
    // accessibility, so no event reaches an update handler; the announcer
    // says when it has handed a text on.
    QStringList Heard;
};

void TestAccessibility::init()
{
    NoScreenReader();
    Form = std::make_unique<TForm1>();
    Heard.clear();
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
#endif
    // As Qt's bridge does when a screen reader starts listening; the
    // offscreen platform has none.
    QAccessible::setActive(true);
    Listen();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Where Qt has announcements, how a game begins is told once on the
    // window's first activation, here after it; each test then hears only
    // what it does.
    QTRY_COMPARE(Heard, QStringList{Form->accessibleDescription()});
    Heard.clear();
#endif
}

// Each window is made with no screen reader listening: Qt 6.11 keeps the
// state an earlier test set (6.4 and 6.8 only tell the observers).
void TestAccessibility::NoScreenReader()
{
    QAccessible::setActive(false);
    QVERIFY(!QAccessible::isActive());
}

void TestAccessibility::Listen()
{
    auto *Speaker = Form->findChild<Announcer *>();
    QVERIFY(Speaker);
    connect(Speaker, &Announcer::Said, this, [this](const QString &Text) {
        Heard << Text;
        CheckNoticeShows(Text);
    });
}

void TestAccessibility::cleanup()
{
    Form.reset();
}

void TestAccessibility::CheckNoticeShows(const QString &Text) const
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Before Qt 6.8, what a reader is told is a notification shown anew
    // under the text, in a status bar, neither of them on screen.
    auto *Notice = Form->findChild<QWidget *>("AnnouncerNotice");
    QAccessibleInterface *Heard = QAccessible::queryAccessibleInterface(Notice);
    QVERIFY(Notice->isVisible());
    QCOMPARE(Heard->role(), QAccessible::Notification);
    QCOMPARE(Heard->text(QAccessible::Name), Text);
    QCOMPARE(Heard->parent()->role(), QAccessible::StatusBar);
    QVERIFY(Heard->state().invisible && Heard->parent()->state().invisible);
    QVERIFY(Notice->parentWidget()->geometry().isEmpty());
#else
    Q_UNUSED(Text);
#endif
}

void TestAccessibility::EnableTiles()
{
    for (int Cell = 1; Cell <= CellCount; ++Cell)
        Form->SetTileEnabled(Cell, true);
}

QStringList TestAccessibility::BoardAsHeard() const
{
    // The buttons of the client area, in the order the reader walks them.
    QStringList Names;
    QAccessibleInterface *Client = QAccessible::queryAccessibleInterface(Form->centralWidget());
    for (int Child = 0; Child < Client->childCount(); ++Child)
        if (QAccessibleInterface *Item = Client->child(Child); Item->role() == QAccessible::Button)
            Names << Item->text(QAccessible::Name);
    return Names;
}

void TestAccessibility::boardReadsTileNumbersAndTheEmptyPlace()
{
    QStringList Solved;
    for (int Cell = 1; Cell < CellCount; ++Cell)
        Solved << QString::number(Cell);
    Solved << QStringLiteral("пусто");
    QCOMPARE(BoardAsHeard(), Solved);
    QVERIFY(Reader("T7")->state().disabled); // nothing to play before START
    // Where each tile stands, and what the window does not show: that START
    // begins a game while the board cannot be reached.
    const std::pair<const char *, const char *> Places[]{
        {"T1", "ряд 1, столбец 1"}, {"T7", "ряд 2, столбец 3"}, {"T12", "ряд 3, столбец 4"}, {"T16", "ряд 4, столбец 4"}};
    for (const auto &[Tile, Place] : Places)
        QCOMPARE(Reader(Tile)->text(QAccessible::Description), QString::fromUtf8(Place));
    const QString Hint = QAccessible::queryAccessibleInterface(Form.get())->text(QAccessible::Description);
    QVERIFY2(Hint.contains(QStringLiteral("СТАРТ")) && Hint.contains(QStringLiteral("F10")), qPrintable(Hint));
}

void TestAccessibility::namesFollowTheMoves()
{
    for (int Cell = 1; Cell <= CellCount; ++Cell)
        Form->SetTileEnabled(Cell, true);
    QTest::mouseClick(Form->findChild<QWidget *>("T12"), Qt::LeftButton);
    QTest::mouseClick(Form->findChild<QWidget *>("T11"), Qt::LeftButton);

    const QStringList Board = BoardAsHeard();
    QCOMPARE(Board.mid(8), (QStringList{"9", "10", "пусто", "11", "13", "14", "15", "12"}));
    QVERIFY(!Reader("T7")->state().disabled);
}

void TestAccessibility::timeFieldIsReadOnlyTextNamedAndRead()
{
    QAccessibleInterface *Field = Reader("Edit1");
    // Text to read, never announced as editable.
    QCOMPARE(Field->role(), QAccessible::EditableText);
    QVERIFY(Field->state().readOnly);
    QVERIFY(!Field->state().editable);
    QCOMPARE(Field->text(QAccessible::Name), QStringLiteral("Время"));
    QCOMPARE(Field->text(QAccessible::Value), QStringLiteral("0c."));
    QCOMPARE(Field->text(QAccessible::Description), QStringLiteral("0 секунд"));

    // Readers that walk the text by characters and words hear the same; the
    // description says it in words.
    Form->SetTimeText("121c.");
    QCOMPARE(Field->text(QAccessible::Description), QStringLiteral("121 секунда"));
    Form->SetTimeText("125c.");
    QCOMPARE(Field->text(QAccessible::Value), QStringLiteral("125c."));
    QCOMPARE(Field->text(QAccessible::Description), QStringLiteral("125 секунд"));
    QAccessibleTextInterface *Text = Field->textInterface();
    QVERIFY(Text);
    QCOMPARE(Text->text(0, Text->characterCount()), QStringLiteral("125c."));
    int Start = -1, End = -1;
    QCOMPARE(Text->textAtOffset(0, QAccessible::WordBoundary, &Start, &End), QStringLiteral("125c"));
}

void TestAccessibility::timeFieldGivesItsCharactersPlaces()
{
    // A screen reader's review finds the text by where its characters stand:
    // each on the field, one after another on one line, and found again at
    // its own place.
    auto *Edit1 = Form->findChild<QLineEdit *>("Edit1");
    const QRect Field(Edit1->mapToGlobal(QPoint(0, 0)), Edit1->size());
    for (const char *Time : {"0c.", "77c."}) {
        Form->SetTimeText(Time);
        QAccessibleTextInterface *Text = Reader("Edit1")->textInterface();
        QRect Previous;
        for (int Offset = 0; Offset < Text->characterCount(); ++Offset) {
            const QRect Character = Text->characterRect(Offset);
            QVERIFY2(!Character.isEmpty() && Field.contains(Character), qPrintable(QStringLiteral("%1 at %2").arg(Time).arg(Offset)));
            if (Offset > 0) {
                QCOMPARE(Character.left(), Previous.right() + 1);
                QCOMPARE(Character.top(), Previous.top());
            }
            QCOMPARE(Text->offsetAtPoint(Character.center()), Offset);
            Previous = Character;
        }
        QVERIFY(Text->characterRect(Text->characterCount()).isEmpty());
    }
}

void TestAccessibility::timeLabelIsALooseText()
{
    // Orca 51 leaves a label of a shown object out of flat review, and
    // reads the object without it: "Время:" is read as text of its own,
    // beside the field, which its own name names.
    QAccessibleInterface *Label = Reader("Edit1Label");
    QCOMPARE(Label->role(), QAccessible::StaticText);
    QCOMPARE(Label->text(QAccessible::Name), QStringLiteral("Время:"));
    QCOMPARE(Label->relations().size(), 0);
    QCOMPARE(Reader("Edit1")->relations(QAccessible::Label).size(), 0);
    QCOMPARE(Reader("Edit1")->text(QAccessible::Name), QStringLiteral("Время"));
}

void TestAccessibility::levelsReadTheirNumbers()
{
    for (int Level = 1; Level <= 10; ++Level) {
        QAccessibleInterface *Button = Reader(qPrintable(QStringLiteral("RadioButton%1").arg(Level)));
        QCOMPARE(Button->role(), QAccessible::RadioButton);
        QCOMPARE(Button->text(QAccessible::Name), QString::number(Level));
        QCOMPARE(Button->state().checked, Level == 1);
    }
}

void TestAccessibility::levelGroupIsNamedOnce()
{
    // The title names the buttons' group, as their label; the box around
    // them is no named panel of its own besides.
    QAccessibleInterface *Group = Reader("GroupBox1");
    QVERIFY(Group->role() != QAccessible::Grouping && Group->role() != QAccessible::Pane);
    const auto Labels = Reader("RadioButton4")->relations(QAccessible::Label);
    QCOMPARE(Labels.size(), 1);
    QCOMPARE(Labels.first().first->object(), Form->findChild<QGroupBox *>("GroupBox1"));
    QCOMPARE(Labels.first().first->text(QAccessible::Name), QStringLiteral("Сложность:"));
}

void TestAccessibility::aboutIsADialogReadByItsTitle()
{
    TAboutBox About;
    About.Present();
    QAccessibleInterface *Window = QAccessible::queryAccessibleInterface(&About);
    QCOMPARE(Window->role(), QAccessible::Dialog);
    QCOMPARE(Window->text(QAccessible::Name), QStringLiteral("About"));
}

// What a reader takes as a window's text when it opens with nothing in it
// focused, as Orca gathers it: the window's description, and the texts in
// it that label nothing, in the order they stand (top, then left).
struct WindowText
{
    QString Description;
    QList<std::pair<QRect, QString>> Texts;
    QStringList Related; // what has relations, and so is no loose text
};

static void Gather(QAccessibleInterface *Object, WindowText &Into)
{
    if (!Object->relations().isEmpty())
        Into.Related << Object->object()->objectName();
    const QString Name = Object->text(QAccessible::Name);
    if (Object->role() == QAccessible::StaticText && !Name.isEmpty())
        Into.Texts.append({Object->rect(), Name});
    for (int Child = 0; Child < Object->childCount(); ++Child)
        Gather(Object->child(Child), Into);
}

static WindowText TextOf(QWidget *Window)
{
    QAccessibleInterface *Root = QAccessible::queryAccessibleInterface(Window);
    WindowText Text{Root->text(QAccessible::Description), {}, {}};
    Gather(Root, Text);
    std::sort(Text.Texts.begin(), Text.Texts.end(), [](const auto &A, const auto &B) {
        return std::pair(A.first.top(), A.first.left()) < std::pair(B.first.top(), B.first.left());
    });
    return Text;
}

void TestAccessibility::aboutIsHeardWhole()
{
    // Nothing in About takes the focus: a reader says the window as it
    // opens, its title and its loose texts, but Orca (43 to 51) only texts
    // of three words or more; and a description, which Orca 48 and 51 say
    // twice, it must not have. Each line of labels is one text.
    TAboutBox About;
    About.Present();
    QVERIFY(QTest::qWaitForWindowExposed(&About));
    const WindowText Text = TextOf(&About);
    QCOMPARE(Text.Description, QString());
    QCOMPARE(Text.Related, QStringList());
    QStringList Lines;
    for (const auto &[Place, Line] : Text.Texts) {
        QVERIFY2(Line.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= 3, qPrintable(Line));
        Lines << Line;
    }
    QCOMPARE(Lines, (QStringList{"Vel \"Зельмарки\" Vel soft", "Version: 1.1 09.02.2004", "Programmer: A. N. Other",
                                 "www.example.org e-mail: vs@example.org"}));

    // Each label is told once, where it stands: flat review, which reads
    // texts by their places, finds it on its own line.
    int Labels = 0;
    for (QLabel *Label : About.findChildren<QLabel *>()) {
        if (Label->text().isEmpty())
            continue; // the picture
        ++Labels;
        const QRect Shown(Label->mapToGlobal(QPoint(0, 0)), Label->size());
        int Told = int(Text.Description.count(Label->text()));
        for (const auto &[Place, Line] : Text.Texts) {
            const int Times = int(Line.count(Label->text()));
            QVERIFY2(Times == 0 || Place.contains(Shown), qPrintable(Label->objectName()));
            Told += Times;
        }
        QVERIFY2(Told == 1, qPrintable(QStringLiteral("%1 told %2 times").arg(Label->objectName()).arg(Told)));
    }
    QCOMPARE(Labels, 7);
}

void TestAccessibility::picturesHaveSpokenNames()
{
    TAboutBox About;
    const std::pair<QAccessibleInterface *, QString> Pictures[]{
        {Reader("Image1"), QStringLiteral("Собранная доска")},
        {QAccessible::queryAccessibleInterface(About.findChild<QWidget *>("ProgramIcon")), QStringLiteral("Vel soft")},
    };
    for (const auto &[Picture, Name] : Pictures) {
        QCOMPARE(Picture->role(), QAccessible::Graphic);
        QCOMPARE(Picture->text(QAccessible::Name), Name);
    }
}

void TestAccessibility::movesAreAnnounced()
{
    // 1  2  3  4
    // 5  6  7  8
    // 9  10 11 12
    // 13 14 15 -
    EnableTiles();
    QTest::mouseClick(Control("T12"), Qt::LeftButton);
    QTRY_COMPARE(Heard, QStringList{"12 — ряд 4, столбец 4"});
    // By the keyboard too, and a tile that cannot move says so.
    Control("T11")->setFocus();
    QTest::keyClick(Control("T11"), Qt::Key_Space);
    QTest::keyClick(Control("T1"), Qt::Key_Return);
    QTest::mouseClick(Control("T11"), Qt::LeftButton); // now the empty place
    QTRY_COMPARE(Heard, (QStringList{"12 — ряд 4, столбец 4", "11 — ряд 3, столбец 4", "нет хода", "нет хода"}));
    QCOMPARE(ShownBoard(Form.get()), QStringLiteral("1 2 3 4/5 6 7 8/9 10 - 11/13 14 15 12"));
}

void TestAccessibility::arrowsAtTheEdgeAreAnnounced_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("right of 4") << "T4" << int(Qt::Key_Right) << QStringList{"край"};
    QTest::newRow("above 2") << "T2" << int(Qt::Key_Up) << QStringList{"край"};
    QTest::newRow("left of 9") << "T9" << int(Qt::Key_Left) << QStringList{"край"};
    QTest::newRow("below 16") << "T16" << int(Qt::Key_Down) << QStringList{"край"};
    QTest::newRow("inside: the focus moves") << "T6" << int(Qt::Key_Down) << QStringList{};
}

void TestAccessibility::arrowsAtTheEdgeAreAnnounced()
{
    QFETCH(QString, tile);
    QFETCH(int, arrow);
    QFETCH(QStringList, heard);
    EnableTiles();
    QWidget *Tile = Control(qPrintable(tile));
    Tile->setFocus();
    QTest::keyClick(Tile, Qt::Key(arrow));
    QCoreApplication::processEvents(); // an announcement is sent once the key is handled
    QCOMPARE(Heard, heard);
    QCOMPARE(Tile->hasFocus(), !heard.isEmpty());
}

void TestAccessibility::startAndWinAreAnnounced()
{
    Form->findChild<QRadioButton *>("RadioButton3")->setChecked(true);
    ChooseCommand(Form.get(), "N5");
    QTRY_COMPARE(Heard, QStringList{"Новая игра, уровень 3"});

    // A tick of a game in play says nothing; the tick that finds the board
    // solved says the game is won, and in how long.
    auto *Timer1 = Form->findChild<QTimer *>("Timer1");
    QMetaObject::invokeMethod(Timer1, "timeout");
    QCoreApplication::processEvents();
    QCOMPARE(Heard.size(), 1);
    for (int Cell = 1; Cell <= CellCount; ++Cell)
        Form->SetTileCaption(Cell, SolvedLabel(Cell));
    Form->Seconds = 21;
    QMetaObject::invokeMethod(Timer1, "timeout");
    QTRY_COMPARE(Heard, (QStringList{"Новая игра, уровень 3", "Победа за 21 секунду"}));
    QVERIFY(!Timer1->isActive());
}

void TestAccessibility::builtOnlyOnceAScreenReaderListens()
{
    // With no screen reader, a game is played with nothing of this built.
    Form.reset();
    NoScreenReader();
    Form = std::make_unique<TForm1>();
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    QVERIFY(!Form->findChild<Announcer *>());
    QVERIFY(Form->accessibleDescription().isEmpty());
    QVERIFY(Control("T7")->accessibleDescription().isEmpty());
    ChooseCommand(Form.get(), "N5");
    QMetaObject::invokeMethod(Form->findChild<QTimer *>("Timer1"), "timeout");
    QCOMPARE(Form->findChild<QLineEdit *>("Edit1")->text(), QStringLiteral("1c."));
    QVERIFY(Control("Edit1")->accessibleDescription().isEmpty());
    const QString Board = ShownBoard(Form.get());
    const int Empty = int(Board.split(QRegularExpression(QStringLiteral("[ /]"))).indexOf(QStringLiteral("-"))) + 1;
    QVERIFY(Empty >= 1 && Empty != CellCount); // the shuffle moved the empty place

    // A reader that comes in the middle of the game finds everything as it
    // stands now, and hears what follows.
    QAccessible::setActive(true);
    Listen();
    QCOMPARE(Reader(qPrintable(QStringLiteral("T%1").arg(Empty)))->text(QAccessible::Name), QStringLiteral("пусто"));
    QCOMPARE(Reader("T7")->text(QAccessible::Description), QStringLiteral("ряд 2, столбец 3"));
    QCOMPARE(Reader("Edit1")->text(QAccessible::Description), QStringLiteral("1 секунда"));
    QVERIFY(Reader("Edit1")->state().readOnly && !Reader("Edit1")->state().editable);
    QVERIFY(Reader("GroupBox1")->role() != QAccessible::Grouping);
    QVERIFY(Form->accessibleDescription().contains(QStringLiteral("СТАРТ")));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QTRY_COMPARE(Heard, QStringList{Form->accessibleDescription()}); // the window is active already
    Heard.clear();
#endif
    const int Beside = Empty > BoardSide ? Empty - BoardSide : Empty + BoardSide;
    QTest::mouseClick(Control(qPrintable(QStringLiteral("T%1").arg(Beside))), Qt::LeftButton);
    QTRY_COMPARE(Heard.size(), 1);
    QVERIFY2(Heard.first().endsWith(CellPlaceSpoken(Empty)), qPrintable(Heard.first()));
}

QTEST_MAIN(TestAccessibility)
#include "tst_Accessibility.moc"
