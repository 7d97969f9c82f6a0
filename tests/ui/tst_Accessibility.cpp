// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Board.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QtTest>

#include <QAccessible>
#include <QRadioButton>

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
    void levelsReadTheirNumbers();
    void aboutIsADialogReadByItsTitle();
    void picturesHaveSpokenNames();

private:
    QAccessibleInterface *Reader(const char *Name) const
    {
        return QAccessible::queryAccessibleInterface(Form->findChild<QWidget *>(QLatin1String(Name)));
    }
    QStringList BoardAsHeard() const;

    std::unique_ptr<TForm1> Form;
};

void TestAccessibility::init()
{
    Form = std::make_unique<TForm1>();
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
}

void TestAccessibility::cleanup()
{
    Form.reset();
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

    // Readers that walk the text by characters and words hear the same.
    Form->SetTimeText("125c.");
    QCOMPARE(Field->text(QAccessible::Value), QStringLiteral("125c."));
    QAccessibleTextInterface *Text = Field->textInterface();
    QVERIFY(Text);
    QCOMPARE(Text->text(0, Text->characterCount()), QStringLiteral("125c."));
    int Start = -1, End = -1;
    QCOMPARE(Text->textAtOffset(0, QAccessible::WordBoundary, &Start, &End), QStringLiteral("125c"));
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

void TestAccessibility::aboutIsADialogReadByItsTitle()
{
    TAboutBox About;
    About.Present();
    QAccessibleInterface *Window = QAccessible::queryAccessibleInterface(&About);
    QCOMPARE(Window->role(), QAccessible::Dialog);
    QCOMPARE(Window->text(QAccessible::Name), QStringLiteral("About"));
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

QTEST_MAIN(TestAccessibility)
#include "tst_Accessibility.moc"
