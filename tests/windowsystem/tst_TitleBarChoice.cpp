// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "TitleBarChoice.h"

#include <QtTest>

// Where the game draws its own title bars: on GNOME's Wayland session under
// a Qt whose frame there ignores the windows' flags, unless the player chose
// Qt's frame.
class TestTitleBarChoice : public QObject
{
    Q_OBJECT

private slots:
    void ownTitleBars_data();
    void ownTitleBars();
};

// Every later row changes exactly one input of the first row, so a failing row points at the input
// that was misjudged. Keep new rows to one change for the same reason.
void TestTitleBarChoice::ownTitleBars_data()
{
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("desktops");
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<bool>("noFrames");
    QTest::addColumn<int>("qtVersion");
    QTest::addColumn<bool>("own");

    // The version is passed in as data, so both outcomes are checked whichever Qt the test is
    // built with. The macro packs the parts into one ordered integer: 6.4.2 becomes 0x060402,
    // below 0x060800 for 6.8.0.
    const int Qt64 = QT_VERSION_CHECK(6, 4, 2), Qt68 = QT_VERSION_CHECK(6, 8, 0);
    QTest::newRow("GNOME, Wayland, Qt 6.4") << QByteArray("wayland") << QByteArray("GNOME") << QByteArray() << false
                                            << Qt64 << true;
    // The value is a colon-separated list, so GNOME must count in second place too.
    QTest::newRow("a desktop named after GNOME") << QByteArray("wayland") << QByteArray("ubuntu:GNOME") << QByteArray()
                                                 << false << Qt64 << true;
    QTest::newRow("GNOME's name in lower case") << QByteArray("wayland") << QByteArray("gnome") << QByteArray()
                                                << false << Qt64 << true;
    QTest::newRow("Wayland with EGL") << QByteArray("wayland-egl") << QByteArray("GNOME") << QByteArray() << false
                                      << Qt64 << true;
    QTest::newRow("GNOME, Wayland, Qt 6.8") << QByteArray("wayland") << QByteArray("GNOME") << QByteArray() << false
                                            << Qt68 << false;
    QTest::newRow("GNOME on X11") << QByteArray("xcb") << QByteArray("GNOME") << QByteArray() << false << Qt64 << false;
    QTest::newRow("KDE, Wayland") << QByteArray("wayland") << QByteArray("KDE") << QByteArray() << false << Qt64
                                  << false;
    // An entry has to match as a whole: a search for GNOME inside the text would wrongly accept
    // this one.
    QTest::newRow("GNOME Flashback's name alone") << QByteArray("wayland") << QByteArray("GNOME-Flashback")
                                                  << QByteArray() << false << Qt64 << false;
    QTest::newRow("Qt's frame chosen") << QByteArray("wayland") << QByteArray("GNOME") << QByteArray("bradient")
                                       << false << Qt64 << false;
    QTest::newRow("Qt's frames turned off") << QByteArray("wayland") << QByteArray("GNOME") << QByteArray() << true
                                            << Qt64 << false;
}

void TestTitleBarChoice::ownTitleBars()
{
    // QFETCH finds a column by the variable's name and type, so both must agree with the addColumn
    // calls above.
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, desktops);
    QFETCH(QByteArray, chosen);
    QFETCH(bool, noFrames);
    QFETCH(int, qtVersion);
    QFETCH(bool, own);
    QCOMPARE(OwnTitleBars(platform, desktops, chosen, noFrames, qtVersion), own);
}

// No application object is made: the check only passes values to a function and needs no event
// loop or display.
QTEST_APPLESS_MAIN(TestTitleBarChoice)
#include "tst_TitleBarChoice.moc"
