// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Named.h"
#include "Unit1.h"

#include <QtTest>

#include <QMenuBar>

#include <deque>
#include <memory>

// While a screen reader listens, Qt's accessibility bridge holds each key
// the window gets, asks the reader, and posts a copy once let through; the
// menu bar meanwhile watches the keys as they come. This stands in for the
// bridge, the reader's answers given when the test says.
class HeldKeys : public QObject
{
public:
    HeldKeys() { qApp->installEventFilter(this); }
    // The oldest held key, let through as the bridge lets it: posted, a copy.
    void Answer()
    {
        auto [Target, Copy] = std::move(Held.front());
        Held.pop_front();
        QCoreApplication::postEvent(Target, Copy.release());
        QCoreApplication::processEvents();
    }

    bool Holds() const { return !Held.empty(); }

protected:
    bool eventFilter(QObject *Target, QEvent *Event) override
    {
        if (!Event->spontaneous() || (Event->type() != QEvent::KeyPress && Event->type() != QEvent::KeyRelease))
            return false;
        auto *Key = static_cast<QKeyEvent *>(Event);
        // The bridge's copy, made as it makes it (modifiers() of a modifier
        // key are read back with that modifier flipped).
        Held.emplace_back(Target, std::make_unique<QKeyEvent>(Key->type(), Key->key(), Key->modifiers(),
                                                              Key->nativeScanCode(), Key->nativeVirtualKey(),
                                                              Key->nativeModifiers(), Key->text(),
                                                              Key->isAutoRepeat(), Key->count()));
        return true;
    }

private:
    std::deque<std::pair<QObject *, std::unique_ptr<QKeyEvent>>> Held;
};

class TestLoneAlt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loneAltTogglesTheMenuBar_data();
    void loneAltTogglesTheMenuBar();
    void altWithALetterChoosesOnly();

private:
    std::unique_ptr<TForm1> Form;
};

void TestLoneAlt::init()
{
    Form = std::make_unique<TForm1>();
    Form->show();
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    Named<QWidget>(Form.get(), "RadioButton1")->setFocus();
}

void TestLoneAlt::cleanup()
{
    Form.reset();
}

// How the keys reach the window: by the user's hand (a press, a release) and
// as the reader answers for the oldest one held (an answer).
enum Step { Press, Release, Answer };

void TestLoneAlt::loneAltTogglesTheMenuBar_data()
{
    QTest::addColumn<bool>("reader");
    QTest::addColumn<QList<int>>("steps");
    QTest::newRow("no reader") << false << QList<int>{Press, Release};
    QTest::newRow("reader answers at once") << true << QList<int>{Press, Answer, Release, Answer};
    QTest::newRow("reader answers after the release") << true << QList<int>{Press, Release, Answer, Answer};
}

void TestLoneAlt::loneAltTogglesTheMenuBar()
{
    QFETCH(bool, reader);
    QFETCH(QList<int>, steps);
    std::unique_ptr<HeldKeys> Bridge(reader ? new HeldKeys : nullptr);
    auto *Bar = Named<QMenuBar>(Form.get(), "MainMenu1");
    QWidget *Level = Named<QWidget>(Form.get(), "RadioButton1");

    // Into the menu bar at its first command, then out again.
    for (QWidget *Expected : {static_cast<QWidget *>(Bar), Level}) {
        for (int S : steps) {
            if (S == Press)
                QTest::keyPress(Form->windowHandle(), Qt::Key_Alt);
            else if (S == Release)
                QTest::keyRelease(Form->windowHandle(), Qt::Key_Alt);
            else
                Bridge->Answer();
        }
        QCOMPARE(QApplication::focusWidget(), Expected);
    }
}

void TestLoneAlt::altWithALetterChoosesOnly()
{
    // Alt+С chooses START; the Alt around it is no lone Alt.
    HeldKeys Bridge;
    QTest::keyPress(Form->windowHandle(), Qt::Key_Alt);
    QTest::sendKeyEvent(QTest::Click, Form->windowHandle(), Qt::Key(0x0421), QStringLiteral("с"), Qt::AltModifier);
    QTest::keyRelease(Form->windowHandle(), Qt::Key_Alt);
    while (Bridge.Holds())
        Bridge.Answer();
    QVERIFY(Named<QWidget>(Form.get(), "T1")->isEnabled());
    QVERIFY(!Named<QMenuBar>(Form.get(), "MainMenu1")->hasFocus());
}

QTEST_MAIN(TestLoneAlt)
#include "tst_LoneAlt.moc"
