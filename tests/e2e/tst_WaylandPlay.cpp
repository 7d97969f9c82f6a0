// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Board.h"
#include "PickCell.h"
#include "Player.h"
#include "Unit1.h"
#include "Unit2.h"
#include "VelRndX.h"

#include <QtTest>

#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

// The game's windows on a real Wayland compositor, driven through the
// widgets: the compositor must map them for a game to be seen and played.
// What a person can do through the compositor's seat, the end-to-end test
// on sway does; here, what needs the game's own clock or a title bar that
// Qt draws.
class TestWaylandPlay : public QObject
{
    Q_OBJECT

private slots:
    void aGameIsPlayedToTheEndAndAboutOpensOnce();
    void aGameIsPlayedByKeysToTheStoppedClock();
    void titleBarMaximizeLeavesTheWindowAsItWas();
};

void TestWaylandPlay::aGameIsPlayedToTheEndAndAboutOpensOnce()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    // The first START of a run at 14:05:37 on level 1 leaves
    //  1  2  3  4 /  5  6 11  7 /  9 10  -  8 / 13 14 15 12
    SetTimeTextSource([] { return std::string("14:05:37"); });
    TForm1 Form;
    TAboutBox About;
    Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form));

    ChooseCommand(&Form, "N5");
    for (int Cell : {7, 8, 12, 16})
        QTest::mouseClick(Form.findChild<QPushButton *>(QStringLiteral("T%1").arg(Cell)), Qt::LeftButton);
    QVERIFY(IsSolved());
    QMetaObject::invokeMethod(Form.findChild<QTimer *>("Timer1"), "timeout");
    QVERIFY(!Form.findChild<QPushButton *>("T1")->isEnabled()); // the game has ended

    ChooseCommand(&Form, "N4");
    ChooseCommand(&Form, "N4");
    QVERIFY(QTest::qWaitForWindowExposed(&About));
    int Abouts = 0;
    for (const QWidget *Window : QApplication::topLevelWidgets())
        Abouts += Window->isVisible() && Window->windowTitle() == QLatin1String("About");
    QCOMPARE(Abouts, 1);
    SetTimeTextSource(nullptr);
}

void TestWaylandPlay::aGameIsPlayedByKeysToTheStoppedClock()
{
    // The board drawn above: the same time of day, the generator at its start.
    SetTimeTextSource([] { return std::string("14:05:37"); });
    PickSeed = 0;
    TForm1 Form;
    TAboutBox About;
    Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form));
    ChooseCommand(&Form, "N5");
    auto *Timer1 = Form.findChild<QTimer *>("Timer1");
    QVERIFY(Timer1->isActive());

    // From cell 7 the arrows walk the board and the space bar slides the
    // tile in focus: 7, 8, 12, 16.
    const auto Tile = [&Form](int Cell) { return Form.findChild<QPushButton *>(QStringLiteral("T%1").arg(Cell)); };
    Tile(7)->setFocus();
    for (const int Cell : {7, 8, 12, 16}) {
        QCOMPARE(Form.focusWidget(), Tile(Cell));
        QTest::keyClick(Tile(Cell), Qt::Key_Space);
        QVERIFY2(Tile(Cell)->text().isEmpty(), qPrintable(ShownBoard(&Form)));
        if (Cell != 16)
            QTest::keyClick(Tile(Cell), Cell == 7 ? Qt::Key_Right : Qt::Key_Down);
    }
    QVERIFY(IsSolved());
    // The next tick of the running clock finds the board solved: the clock
    // stops, the tiles are disabled and the field keeps its count.
    QTRY_VERIFY_WITH_TIMEOUT(!Timer1->isActive(), 5000);
    QVERIFY(!Tile(1)->isEnabled());
    QCOMPARE(Form.findChild<QLineEdit *>("Edit1")->text(), QStringLiteral("0c."));
    SetTimeTextSource(nullptr);
}

void TestWaylandPlay::titleBarMaximizeLeavesTheWindowAsItWas()
{
    TForm1 Form;
    TAboutBox About;
    Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form));
    QWindow *Handle = Form.windowHandle();
    const QSize Size = Handle->size();

    // What the maximize button does on the title bar that Qt draws where the
    // compositor draws none: Qt 6.4 shows it whatever the window's flags.
    Handle->setWindowStates(Handle->windowStates() ^ Qt::WindowMaximized);
    QVERIFY(Handle->windowStates() & Qt::WindowMaximized);
    QTRY_COMPARE(Handle->windowStates() & ~Qt::WindowActive, Qt::WindowNoState);
    // The size may come in a configure of its own after the state's (Weston 16).
    QTRY_COMPARE(Handle->size(), Size);
    QCOMPARE(Form.size(), Form.minimumSize());
}

QTEST_MAIN(TestWaylandPlay)
#include "tst_WaylandPlay.moc"
