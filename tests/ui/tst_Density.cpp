// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "PixelArt.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QtTest>

#include <QLabel>
#include <QMenuBar>

#include <cmath>
#include <memory>

// The main window on a denser screen: ctest runs this with QT_SCALE_FACTOR
// at 2 and at 3. The window and its layout grow by that factor and the board
// picture by whole pixels, each of its pixels a solid square, never blurred.
class TestDensity : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowAndLayoutGrow();
    void boardPictureIsWholePixels();
    void aboutPictureIsWholePixels();
    void iconIsWholePixels();
    void wholePixelFactor_data();
    void wholePixelFactor();

private:
    int Factor() const { return int(std::lround(Form->devicePixelRatioF())); }
    // The window as drawn for its screen, in device pixels.
    QImage Shot() const { return Form->grab().toImage(); }
    QImage Picture(const char *Name = "Board") const
    {
        return QImage(QStringLiteral(":/pictures/%1.xpm").arg(QLatin1String(Name))).convertToFormat(QImage::Format_RGB32);
    }
    // Empty when each source pixel is an N x N square of exactly its colour
    // from Corner on; a blurred picture would show blends between them.
    QString WholePixelFault(const QImage &Image, QPoint Corner, const QImage &Source) const;
    // A count of pixels of a row of Shot() in the client area's colour.
    int Background(const QImage &Image, int Y, int FromX, int ToX) const;

    std::unique_ptr<TForm1> Form;
    QColor Client;
};

void TestDensity::init()
{
    Form = std::make_unique<TForm1>();
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    Client = Form->centralWidget()->palette().color(QPalette::Window);
    QVERIFY2(Factor() >= 2 && Form->devicePixelRatioF() == Factor(), "run with QT_SCALE_FACTOR=2 or 3");
}

void TestDensity::cleanup()
{
    Form.reset();
}

int TestDensity::Background(const QImage &Image, int Y, int FromX, int ToX) const
{
    int Count = 0;
    for (int X = FromX; X <= ToX; ++X)
        Count += Image.pixelColor(X, Y) == Client;
    return Count;
}

void TestDensity::windowAndLayoutGrow()
{
    const int N = Factor();
    const int Menu = Form->menuBar()->height();
    QCOMPARE(Form->size(), QSize(205, 278 + Menu)); // the layout's own units stay
    const QImage Image = Shot();
    QCOMPARE(Image.size(), QSize(205, 278 + Menu) * N);

    // Under the level group (which ends at 73) and above the board (from 80)
    // the client area shows across the whole window; the board's first row
    // begins at 80 and the level group at 56, both times the factor.
    const int Across = 205 * N - 1;
    for (int Y : {74, 79})
        QCOMPARE(Background(Image, (Menu + Y) * N, 0, Across), 205 * N);
    QVERIFY(Background(Image, (Menu + 81) * N, 10 * N, 200 * N) < 20 * N);
    QCOMPARE(Background(Image, (Menu + 100) * N, 0, 8 * N - 1), 8 * N);
    QCOMPARE(Background(Image, (Menu + 100) * N, 202 * N, Across), 3 * N);
    QCOMPARE(Background(Image, (Menu + 40) * N, 50 * N, 56 * N - 1), 6 * N);
    QVERIFY(Background(Image, (Menu + 40) * N, 56 * N, 60 * N) < 4 * N);
}

void TestDensity::boardPictureIsWholePixels()
{
    const int N = Factor();
    const QImage Image = Shot();
    const QImage Source = Picture();
    const QPoint Corner = Form->findChild<QLabel *>("Image1")->mapTo(Form.get(), QPoint(0, 0)) * N;
    if (const QString Fault = WholePixelFault(Image, Corner, Source); !Fault.isEmpty())
        QFAIL(qPrintable(Fault));
    // The box's last column and row show the client area, as at any density.
    for (int I = 0; I < 33 * N; ++I) {
        QCOMPARE(Image.pixelColor(Corner + QPoint(32 * N + N / 2, I)), Client);
        QCOMPARE(Image.pixelColor(Corner + QPoint(I, 32 * N + N / 2)), Client);
    }
}

void TestDensity::aboutPictureIsWholePixels()
{
    // Stretched to its 32 x 32 box, the About picture is drawn at its own
    // size, so on a denser screen it too grows by whole pixels.
    TAboutBox About;
    About.show();
    QVERIFY(QTest::qWaitForWindowExposed(&About));
    const QPoint Corner = About.findChild<QLabel *>("ProgramIcon")->mapTo(&About, QPoint(0, 0)) * Factor();
    if (const QString Fault = WholePixelFault(About.grab().toImage(), Corner, Picture("About")); !Fault.isEmpty())
        QFAIL(qPrintable(Fault));
}

QString TestDensity::WholePixelFault(const QImage &Image, QPoint Corner, const QImage &Source) const
{
    const int N = Factor();
    for (int Y = 0; Y < Source.height() * N; ++Y)
        for (int X = 0; X < Source.width() * N; ++X)
            if (Image.pixel(Corner + QPoint(X, Y)) != Source.pixel(X / N, Y / N))
                return QStringLiteral("device pixel %1,%2 of the picture").arg(X).arg(Y);
    return QString();
}

void TestDensity::iconIsWholePixels()
{
    const int N = Factor();
    QImage Icon = Form->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(Icon.size(), QSize(32, 32) * N);
    Icon.setDevicePixelRatio(1);
    QCOMPARE(Icon, Picture().scaled(32 * N, 32 * N, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void TestDensity::wholePixelFactor_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<int>("factor");
    QTest::newRow("as drawn") << 1.0 << 1;
    QTest::newRow("twice") << 2.0 << 2;
    QTest::newRow("a hair short of twice") << 1.9999999 << 2;
    // Between whole numbers the picture keeps within its box rather than
    // spill out of it or draw its pixels at uneven widths.
    QTest::newRow("one and a half") << 1.5 << 1;
    QTest::newRow("two and three quarters") << 2.75 << 2;
    QTest::newRow("less dense than drawn") << 0.5 << 1;
}

void TestDensity::wholePixelFactor()
{
    QFETCH(qreal, zoom);
    QFETCH(int, factor);
    QCOMPARE(WholePixelFactor(zoom), factor);
}

QTEST_MAIN(TestDensity)
#include "tst_Density.moc"
