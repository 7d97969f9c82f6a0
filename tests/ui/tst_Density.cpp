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
// at 2 and at 3, and its pictures at 1.5. The window and its layout grow by
// that factor and the pictures with them, each device pixel of a picture
// the colour of one of its pixels, never a blend.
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
    void wholePixelSize_data();
    void wholePixelSize();

private:
    qreal Ratio() const { return Form->devicePixelRatioF(); }
    int Factor() const { return int(std::lround(Ratio())); }
    // The window as drawn for its screen, in device pixels.
    QImage Shot() const { return Form->grab().toImage(); }
    QImage Picture(const char *Name = "Board") const
    {
        return QImage(QStringLiteral(":/pictures/%1.xpm").arg(QLatin1String(Name))).convertToFormat(QImage::Format_RGB32);
    }
    // Empty when the picture drawn from Corner on is Source's size times the
    // density, each of its device pixels exactly the colour of one source
    // pixel it lies on: at a whole density each source pixel an N x N square
    // of its colour. A blurred picture would show blends between them.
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
    QVERIFY2(Ratio() > 1, "run with QT_SCALE_FACTOR above 1");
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
    if (Ratio() != Factor())
        QSKIP("the layout is measured at whole densities");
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
    const QImage Image = Shot();
    const QImage Source = Picture();
    const QPoint Corner = Form->findChild<QLabel *>("Image1")->mapTo(Form.get(), QPoint(0, 0)) * Ratio();
    if (const QString Fault = WholePixelFault(Image, Corner, Source); !Fault.isEmpty())
        QFAIL(qPrintable(Fault));
    // The box's last column and row show the client area, as at any density.
    const int Edge = int(std::lround(32 * Ratio()));
    for (int I = 0; I <= Edge; ++I) {
        QCOMPARE(Image.pixelColor(Corner + QPoint(Edge, I)), Client);
        QCOMPARE(Image.pixelColor(Corner + QPoint(I, Edge)), Client);
    }
}

void TestDensity::aboutPictureIsWholePixels()
{
    // Stretched to its 32 x 32 box, the About picture is drawn at its own
    // size, so on a denser screen it too grows by whole pixels.
    TAboutBox About;
    About.show();
    QVERIFY(QTest::qWaitForWindowExposed(&About));
    const QPoint Corner = About.findChild<QLabel *>("ProgramIcon")->mapTo(&About, QPoint(0, 0)) * Ratio();
    if (const QString Fault = WholePixelFault(About.grab().toImage(), Corner, Picture("About")); !Fault.isEmpty())
        QFAIL(qPrintable(Fault));
}

QString TestDensity::WholePixelFault(const QImage &Image, QPoint Corner, const QImage &Source) const
{
    const qreal R = Ratio();
    // The size the layout gives the picture, in device pixels: whole at the
    // densities this runs at.
    const QSize Size = (QSizeF(Source.size()) * R).toSize();
    // The source pixels a device pixel from D to D + 1 lies on.
    auto Under = [R](int D, int Last) {
        const int First = int(std::floor(D / R + 1e-6));
        const int Beyond = int(std::ceil((D + 1) / R - 1e-6));
        return std::pair{std::min(First, Last), std::min(Beyond - 1, Last)};
    };
    for (int Y = 0; Y < Size.height(); ++Y)
        for (int X = 0; X < Size.width(); ++X) {
            const auto [Left, Right] = Under(X, Source.width() - 1);
            const auto [Top, Bottom] = Under(Y, Source.height() - 1);
            bool Found = false;
            for (int Sy = Top; Sy <= Bottom && !Found; ++Sy)
                for (int Sx = Left; Sx <= Right && !Found; ++Sx)
                    Found = Image.pixel(Corner + QPoint(X, Y)) == Source.pixel(Sx, Sy);
            if (!Found)
                return QStringLiteral("device pixel %1,%2 of the picture").arg(X).arg(Y);
        }
    return QString();
}

void TestDensity::iconIsWholePixels()
{
    // The title bar asks for 32 pixels at the screen's density: the icon has
    // them, drawn by whole pixels.
    QImage Icon = Form->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32);
    const int Size = int(std::lround(32 * Ratio()));
    QCOMPARE(Icon.size(), QSize(Size, Size));
    Icon.setDevicePixelRatio(1);
    if (const QString Fault = WholePixelFault(Icon, QPoint(0, 0), Picture()); !Fault.isEmpty())
        QFAIL(qPrintable(Fault));
}

void TestDensity::wholePixelSize_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<int>("size");
    QTest::newRow("as drawn") << 1.0 << 32;
    QTest::newRow("twice") << 2.0 << 64;
    QTest::newRow("a hair short of twice") << 1.9999999 << 64;
    // Between whole zooms the picture keeps the size the layout scaled to,
    // by whole device pixels that never spill out of its box.
    QTest::newRow("one and a half") << 1.5 << 48;
    QTest::newRow("one and a quarter") << 1.25 << 40;
    QTest::newRow("a box a third of a pixel short") << 1.49 << 47;
    QTest::newRow("less dense than drawn") << 0.5 << 32;
}

void TestDensity::wholePixelSize()
{
    QFETCH(qreal, zoom);
    QFETCH(int, size);
    QCOMPARE(WholePixelSize(QSize(32, 32), zoom), QSize(size, size));
}

QTEST_MAIN(TestDensity)
#include "tst_Density.moc"
