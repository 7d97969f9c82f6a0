// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Spoken.h"

#include <QtTest>

// The game's words for a screen reader, as plain text: no window needed.
class TestSpoken : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each _data slot before the slot of the same name, which then runs once for each
    // row added there.
    void secondsInWords_data();
    void secondsInWords();
    void timeTextInWords_data();
    void timeTextInWords();
    void winInWords_data();
    void winInWords();
    void movesInWords_data();
    void movesInWords();
};

void TestSpoken::secondsInWords_data()
{
    QTest::addColumn<qlonglong>("seconds");
    QTest::addColumn<QString>("expected");
    // The last digit picks the form, except that a number ending in 11 to 14 takes the plural: 21
    // and 1001 give "секунда", but 11 and 111 give "секунд". The last row is the largest signed
    // 32-bit value; it ends in 47, so its 7 gives "секунд".
    const std::pair<long long, const char *> Rows[]{
        {0, "0 секунд"},     {1, "1 секунда"},    {2, "2 секунды"},       {4, "4 секунды"},
        {5, "5 секунд"},     {11, "11 секунд"},   {12, "12 секунд"},      {14, "14 секунд"},
        {21, "21 секунда"},  {22, "22 секунды"},  {25, "25 секунд"},      {101, "101 секунда"},
        {111, "111 секунд"}, {112, "112 секунд"}, {1001, "1001 секунда"}, {2147483647, "2147483647 секунд"}};
    for (const auto &[Seconds, Words] : Rows)
        QTest::addRow("%lld", Seconds) << qlonglong(Seconds) << QString::fromUtf8(Words);
}

void TestSpoken::secondsInWords()
{
    QFETCH(qlonglong, seconds);
    QFETCH(QString, expected);
    QCOMPARE(SecondsSpoken(seconds), expected);
}

void TestSpoken::timeTextInWords_data()
{
    // The field's own text; one of another shape is read as it stands.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("77c.") << QStringLiteral("77c.") << QStringLiteral("77 секунд");
    // The dot is missing, so the text comes back unchanged, with no seconds read from it.
    QTest::newRow("not a time") << QStringLiteral("7c") << QStringLiteral("7c");
    // Twenty nines are more than a 64-bit integer can hold, so this text too must come back as it
    // is, neither wrapped nor cut.
    QTest::newRow("too long") << QStringLiteral("99999999999999999999c.") << QStringLiteral("99999999999999999999c.");
}

void TestSpoken::timeTextInWords()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TimeTextSpoken(text), expected);
}

void TestSpoken::winInWords_data()
{
    // After "за" the accusative: одну секунду.
    QTest::addColumn<qlonglong>("seconds");
    QTest::addColumn<QString>("expected");
    // The LL matters: Qt Test checks the type of each value against its column, and a plain int
    // would not match qlonglong.
    QTest::newRow("won in 1") << 1LL << QStringLiteral("Победа за 1 секунду");
    QTest::newRow("won in 21") << 21LL << QStringLiteral("Победа за 21 секунду");
    QTest::newRow("won in 3") << 3LL << QStringLiteral("Победа за 3 секунды");
    // Ends in 1 like 21 above, but is one of the teens, so it keeps "секунд".
    QTest::newRow("won in 11") << 11LL << QStringLiteral("Победа за 11 секунд");
}

void TestSpoken::winInWords()
{
    QFETCH(qlonglong, seconds);
    QFETCH(QString, expected);
    QCOMPARE(WinSpoken(seconds), expected);
}

void TestSpoken::movesInWords_data()
{
    // The tile and the place it went to; nothing moved is said as such.
    QTest::addColumn<QString>("tile");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("expected");
    // Places count from 1, row by row, four to a row: for 16, 15 / 4 + 1 is row 4 and 15 % 4 + 1
    // is column 4. The place left, 12 here, is not spoken.
    QTest::newRow("12 down") << "12" << 12 << 16 << QStringLiteral("12 — ряд 4, столбец 4");
    QTest::newRow("6 left") << "6" << 6 << 5 << QStringLiteral("6 — ряд 2, столбец 1");
    QTest::newRow("1 up") << "1" << 5 << 1 << QStringLiteral("1 — ряд 1, столбец 1");
    // An empty tile with both places 0 stands for no move.
    QTest::newRow("no move") << "" << 0 << 0 << QStringLiteral("нет хода");
}

void TestSpoken::movesInWords()
{
    QFETCH(QString, tile);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, expected);
    QCOMPARE(MoveSpoken(TileMove{tile.toStdString(), from, to}), expected);
}

// No application object is made, so the functions tested here must do without one.
QTEST_APPLESS_MAIN(TestSpoken)
#include "tst_Spoken.moc"
