// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Named.h"
#include "TitleBar.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QtTest>

#include <QAbstractButton>
#include <QMenuBar>

#include <memory>

// The game's own title bar, given to each window as where the desktop's
// frame would show a maximize button on it: only the buttons the window
// asks for, its whole title, and everything it held moved below the bar.
class TestTitleBar : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row as well as every test, so a bar given to a window in one row is
    // gone in the next.
    void init();
    void cleanup();

    void windowsKeepTheirPartsBelowTheBar_data();
    void windowsKeepTheirPartsBelowTheBar();
    void titleWholeOrCutWithAnEllipsis();
    void buttonsDoWhatTheySay();

private:
    QWidget *Window(const QString &Which) const;

    std::unique_ptr<TForm1> Form;
    std::unique_ptr<TAboutBox> About;
};

void TestTitleBar::init()
{
    Form = std::make_unique<TForm1>();
    About = std::make_unique<TAboutBox>();
}

void TestTitleBar::cleanup()
{
    // The reverse of the order in init().
    About.reset();
    Form.reset();
}

QWidget *TestTitleBar::Window(const QString &Which) const
{
    // Any name but "main" gives the About box, so a mistyped row would test that one. The cast is
    // needed because pointers to the two forms have no common type of their own.
    return Which == QLatin1String("main") ? static_cast<QWidget *>(Form.get()) : About.get();
}

namespace {

QStringList ButtonNames(const TitleBar *Bar)
{
    QStringList Names;
    // The names come in the order findChildren() returns the buttons, and the test below compares
    // that order too.
    for (const QAbstractButton *Button : Bar->findChildren<QAbstractButton *>())
        Names << Button->accessibleName();
    return Names;
}

} // namespace

void TestTitleBar::windowsKeepTheirPartsBelowTheBar_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QStringList>("buttons");
    // The main window may be minimized; neither may be maximized.
    QTest::newRow("main window") << "main" << "MainMenu1" << QStringList{"Свернуть", "Закрыть"};
    QTest::newRow("About") << "about" << "Panel1" << QStringList{"Закрыть"};
}

void TestTitleBar::windowsKeepTheirPartsBelowTheBar()
{
    QFETCH(QString, window);
    QFETCH(QString, part);
    QFETCH(QStringList, buttons);
    QWidget *Shown = Window(window);
    QWidget *Part = Named(Shown, part.toLatin1().constData());
    // Taken before the bar is given, as the measure for the growth checked below.
    const QSize Size = Shown->size();
    Shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(Shown));
    // Read only once the window is exposed, so that layout work put off until the showing has been
    // done.
    const QRect PartBefore = Part->geometry();
    // Hidden again so that the bar is given to a window not on the screen, as in the other tests.
    Shown->hide();

    GiveOwnTitleBar(Shown);
    Shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(Shown));
    auto *Bar = Shown->findChild<TitleBar *>();
    QVERIFY(Bar);
    QVERIFY(Shown->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(ButtonNames(Bar), buttons);
    const int Height = Bar->height();
    QVERIFY(Height > 0);
    QCOMPARE(Bar->geometry(), QRect(0, 0, Size.width(), Height));
    // Still of one size, taller by the bar, its parts as they stood below it.
    QCOMPARE(Shown->minimumSize(), Shown->maximumSize());
    QCOMPARE(Shown->size(), QSize(Size.width(), Size.height() + Height));
    // With a bar 30 pixels high, a part at y = 0 must now stand at y = 30, its x, width and height
    // unchanged.
    QCOMPARE(Part->geometry(), PartBefore.translated(0, Height));
    // A button's geometry is in its parent's coordinates, so it is held against the bar's own
    // rectangle, which starts at 0, 0.
    for (const QAbstractButton *Button : Bar->findChildren<QAbstractButton *>())
        QVERIFY(Bar->rect().contains(Button->geometry()));
}

void TestTitleBar::titleWholeOrCutWithAnEllipsis()
{
    GiveOwnTitleBar(Form.get());
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    auto *Bar = Form->findChild<TitleBar *>();
    QCOMPARE(Bar->ShownTitle(), Form->windowTitle());

    // Set while the window is shown and read back at once: the bar must follow the new title
    // without another showing or a turn of the event loop.
    Form->setWindowTitle(Form->windowTitle().repeated(4));
    const QString Cut = Bar->ShownTitle();
    QVERIFY2(Cut.endsWith(QChar(0x2026)), qPrintable(Cut));
    // The ellipsis is a single character, so taking one off leaves what must be the plain
    // beginning of the title.
    QVERIFY(Form->windowTitle().startsWith(Cut.chopped(1)));
    const QAbstractButton *FirstButton = Bar->findChildren<QAbstractButton *>().first();
    // Measured in the bar's own font, the cut title must be narrower than the room left of the
    // first button.
    QVERIFY(Bar->fontMetrics().horizontalAdvance(Cut) < FirstButton->x());
}

void TestTitleBar::buttonsDoWhatTheySay()
{
    GiveOwnTitleBar(Form.get());
    GiveOwnTitleBar(About.get());
    Form->show();
    About->show();
    QVERIFY(QTest::qWaitForWindowExposed(About.get()));
    // Finds a button by its accessible name. qFatal() ends the program, so nothing has to be
    // returned after it.
    auto Button = [](QWidget *Shown, const QString &Name) {
        for (QAbstractButton *Button : Shown->findChild<TitleBar *>()->findChildren<QAbstractButton *>())
            if (Button->accessibleName() == Name)
                return Button;
        qFatal("no button %s", qPrintable(Name));
    };
    Button(About.get(), "Закрыть")->click();
    // Checked without waiting: the click must have closed the window by the time it returns, and
    // only this window.
    QVERIFY(!About->isVisible());
    QVERIFY(Form->isVisible());
    Button(Form.get(), "Свернуть")->click();
    // The window system may report the minimized state later, so this one is waited for.
    QTRY_VERIFY(Form->isMinimized());
    Form->showNormal();
    Button(Form.get(), "Закрыть")->click();
    QVERIFY(!Form->isVisible());
}

QTEST_MAIN(TestTitleBar)
#include "tst_TitleBar.moc"
