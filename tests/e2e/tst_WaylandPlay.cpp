// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Board.h"
#include "Player.h"
#include "Unit1.h"
#include "Unit2.h"
#include "VelRndX.h"

#include <QtTest>

#include <QPushButton>

// The game's windows on a real Wayland compositor, driven through the
// widgets: the compositor must map them for a game to be seen and played.
class TestWaylandPlay : public QObject
{
    Q_OBJECT

private slots:
    void aGameIsPlayedAboutOpensOnceAndExitCloses();
};

void TestWaylandPlay::aGameIsPlayedAboutOpensOnceAndExitCloses()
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

    ChooseCommand(&Form, "N2");
    QTRY_VERIFY(!Form.isVisible());
    SetTimeTextSource(nullptr);
}

QTEST_MAIN(TestWaylandPlay)
#include "tst_WaylandPlay.moc"
