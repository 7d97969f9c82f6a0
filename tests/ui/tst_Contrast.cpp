// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "ReadableColours.h"
#include "Named.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QtTest>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>

#include <map>
#include <memory>

Q_DECLARE_METATYPE(QPalette)

namespace {

// A palette from the 21 colours of each group, in QPalette's role order, as
// desktop colour schemes store them.
QPalette SchemePalette(const QStringList &Active, const QStringList &Disabled)
{
    QPalette Palette;
    for (int Role = 0; Role < Active.size(); ++Role) {
        Palette.setColor(QPalette::Active, QPalette::ColorRole(Role), QColor(Active[Role]));
        Palette.setColor(QPalette::Inactive, QPalette::ColorRole(Role), QColor(Active[Role]));
        Palette.setColor(QPalette::Disabled, QPalette::ColorRole(Role), QColor(Disabled[Role]));
    }
    return Palette;
}

// A dark scheme as desktops ship it (qt6ct's "darker"): its hot-tracking
// blue is too light for the dark text-field colour, and its disabled grey
// is the blue's own lightness.
QPalette DarkPalette()
{
    const QStringList Active = QString("#ffffff #424245 #979797 #5e5c5b #302f2e #4a4947 #ffffff #ffffff #ffffff "
                                       "#3d3d3d #222020 #e7e4e0 #12608a #f9f9f9 #0986d3 #a70b06 #5c5b5a #ffffff "
                                       "#3f3f36 #ffffff #ffffff").split(' ');
    QStringList Disabled = Active;
    for (int Role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        Disabled[Role] = "#808080";
    return SchemePalette(Active, Disabled);
}

// White on black with a yellow hot-tracking colour, as high-contrast
// desktop themes have it; disabled texts in mid grey.
QPalette HighContrastPalette()
{
    const QStringList Active = QString("#ffffff #000000 #ffffff #000000 #ffffff #808080 #ffffff #ffffff #ffffff "
                                       "#000000 #000000 #ffffff #00ffff #000000 #ffff00 #ff00ff #000000 #000000 "
                                       "#000000 #ffffff #808080").split(' ');
    QStringList Disabled = Active;
    for (int Role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        Disabled[Role] = "#808080";
    return SchemePalette(Active, Disabled);
}

// The colour that covers most of Box in Shot.
QColor Commonest(const QImage &Shot, const QRect &Box)
{
    std::map<QRgb, int> Count;
    for (int Y = Box.top(); Y <= Box.bottom(); ++Y)
        for (int X = Box.left(); X <= Box.right(); ++X)
            ++Count[Shot.pixel(X, Y)];
    return QColor(std::max_element(Count.begin(), Count.end(), [](auto A, auto B) { return A.second < B.second; })->first);
}

// The contrast of a text drawn in Box of Shot: its ground is the commonest
// colour there, its ink the pixel farthest from the ground.
double MeasuredContrast(const QImage &Shot, const QRect &Box)
{
    const QColor Ground = Commonest(Shot, Box);
    double Most = 1;
    for (int Y = Box.top(); Y <= Box.bottom(); ++Y)
        for (int X = Box.left(); X <= Box.right(); ++X)
            Most = std::max(Most, Contrast(QColor(Shot.pixel(X, Y)), Ground));
    return Most;
}

} // namespace

class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void contrastOfColourPairs_data();
    void contrastOfColourPairs();
    void readableColourIsTheNearestThatReads_data();
    void readableColourIsTheNearestThatReads();

    void everyTextReadsOnScreen_data();
    void everyTextReadsOnScreen();
    void greyedTilesReadYetLookInactive_data();
    void greyedTilesReadYetLookInactive();
    void levelCirclesStandOut_data();
    void levelCirclesStandOut();

private:
    std::unique_ptr<TForm1> Form;
    std::unique_ptr<TAboutBox> About;
    QPalette Desktop;
};

void TestContrast::initTestCase()
{
    Desktop = QApplication::palette();
    Form = std::make_unique<TForm1>();
    About = std::make_unique<TAboutBox>();
    Form->show();
    About->Present();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    QVERIFY(QTest::qWaitForWindowExposed(About.get()));
}

void TestContrast::cleanupTestCase()
{
    About.reset();
    Form.reset();
    QApplication::setPalette(Desktop);
}

void TestContrast::contrastOfColourPairs_data()
{
    QTest::addColumn<QColor>("One");
    QTest::addColumn<QColor>("Other");
    QTest::addColumn<double>("Expected");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same colour") << QColor("#0986d3") << QColor("#0986d3") << 1.0;
    QTest::newRow("white on pure blue") << QColor(Qt::white) << QColor(Qt::blue) << 8.59;
    QTest::newRow("the darkest grey that fails on white") << QColor("#777777") << QColor(Qt::white) << 4.48;
    QTest::newRow("the lightest grey that reads on white") << QColor("#767676") << QColor(Qt::white) << 4.54;
    QTest::newRow("disabled grey on a light field") << QColor("#bebebe") << QColor("#efefef") << 1.62;
    QTest::newRow("dark field colour on a light blue") << QColor("#3d3d3d") << QColor("#0986d3") << 2.77;
}

void TestContrast::contrastOfColourPairs()
{
    QFETCH(QColor, One);
    QFETCH(QColor, Other);
    QFETCH(double, Expected);
    QVERIFY2(qAbs(Contrast(One, Other) - Expected) < 0.01, qPrintable(QString::number(Contrast(One, Other))));
}

void TestContrast::readableColourIsTheNearestThatReads_data()
{
    QTest::addColumn<QColor>("Ground");
    QTest::addColumn<QColor>("Wanted");
    QTest::addColumn<QString>("Way"); // "kept", "darker" or "lighter"
    QTest::newRow("white on blue reads") << QColor(Qt::blue) << QColor(Qt::white) << "kept";
    QTest::newRow("disabled grey on blue, just") << QColor(Qt::blue) << QColor("#bebebe") << "kept";
    QTest::newRow("disabled grey on a light field") << QColor("#efefef") << QColor("#bebebe") << "darker";
    QTest::newRow("dark grey on a dark field") << QColor("#3d3d3d") << QColor("#808080") << "lighter";
    QTest::newRow("dark grey on light blue, where white fails") << QColor("#0986d3") << QColor("#3d3d3d") << "darker";
    QTest::newRow("mid grey on its own lightness") << QColor("#0986d3") << QColor("#808080") << "darker";
    QTest::newRow("dark grey on navy") << QColor(0, 0, 128) << QColor("#3d3d3d") << "lighter";
    QTest::newRow("black on black") << QColor(Qt::black) << QColor(Qt::black) << "lighter";
    QTest::newRow("yellow on white") << QColor(Qt::white) << QColor(Qt::yellow) << "darker";
}

void TestContrast::readableColourIsTheNearestThatReads()
{
    QFETCH(QColor, Ground);
    QFETCH(QColor, Wanted);
    QFETCH(QString, Way);
    const QColor Chosen = ReadableOn(Ground, Wanted);
    const QString Seen = QStringLiteral("%1 at %2:1").arg(Chosen.name()).arg(Contrast(Chosen, Ground));
    QVERIFY2(Contrast(Chosen, Ground) >= ReadableContrast, qPrintable(Seen));
    if (Way == QLatin1String("kept")) {
        QCOMPARE(Chosen, Wanted);
        return;
    }
    // Moved no further than it must: a little past the limit, for the soft
    // edges of small letters, and on the straight way from the wanted colour
    // to black or white, so a grey stays a grey and a hue keeps its hue.
    QVERIFY2(Contrast(Chosen, Ground) < ReadableContrast + 0.7, qPrintable(Seen));
    const bool Darker = Way == QLatin1String("darker");
    for (int Channel = 0; Channel < 3; ++Channel) {
        const int From = Channel == 0 ? Wanted.red() : Channel == 1 ? Wanted.green() : Wanted.blue();
        const int To = Channel == 0 ? Chosen.red() : Channel == 1 ? Chosen.green() : Chosen.blue();
        QVERIFY2(Darker ? To <= From : To >= From, qPrintable(Seen));
    }
    if (Wanted.red() == Wanted.green() && Wanted.green() == Wanted.blue())
        QVERIFY2(Chosen.red() == Chosen.green() && Chosen.green() == Chosen.blue(), qPrintable(Seen));
}

void TestContrast::everyTextReadsOnScreen_data()
{
    QTest::addColumn<QPalette>("Palette");
    QTest::newRow("light (Qt's own)") << Desktop;
    QTest::newRow("dark") << DarkPalette();
    QTest::newRow("high contrast") << HighContrastPalette();
}

void TestContrast::everyTextReadsOnScreen()
{
    // The same windows throughout: each palette comes as a change of the
    // desktop's palette while the game runs.
    QFETCH(QPalette, Palette);
    QApplication::setPalette(Palette);
    QCoreApplication::processEvents();

    // The layout's roles stay wherever they read.
    const QColor Client = Palette.color(QPalette::Link);
    QCOMPARE(Form->centralWidget()->palette().color(QPalette::Window), Client);
    if (Contrast(Palette.color(QPalette::Base), Client) >= ReadableContrast)
        QCOMPARE(Named(Form.get(), "GroupBox1")->palette().color(QPalette::WindowText), Palette.color(QPalette::Base));

    struct Text
    {
        QString Name;
        const QWidget *Window;
        QRect Box; // in the window
    };
    QList<Text> Texts;
    auto In = [](const QWidget *Control, QRect Box) { return QRect(Control->mapTo(Control->window(), Box.topLeft()), Box.size()); };
    auto Whole = [&](const char *Name, const QWidget *Window, int Inset = 0) {
        const QWidget *Control = Named(Window, Name);
        Texts.append({QLatin1String(Name), Window, In(Control, Control->rect().adjusted(Inset, Inset, -Inset, -Inset))});
    };

    auto *Bar = Named<QMenuBar>(Form.get(), "MainMenu1");
    for (const char *Command : {"N5", "N4", "N2"})
        Texts.append({QLatin1String(Command), Form.get(), In(Bar, Bar->actionGeometry(Named<QAction>(Form.get(), Command)))});
    auto *Group = Named<QGroupBox>(Form.get(), "GroupBox1");
    QStyleOptionGroupBox GroupOption;
    GroupOption.initFrom(Group);
    GroupOption.text = Group->title();
    GroupOption.subControls = QStyle::SC_GroupBoxLabel;
    Texts.append({"GroupBox1", Form.get(),
                  In(Group, Group->style()->subControlRect(QStyle::CC_GroupBox, &GroupOption, QStyle::SC_GroupBoxLabel, Group))});
    for (int Level = 1; Level <= 10; ++Level) {
        auto *Radio = Named<QRadioButton>(Form.get(), qPrintable(QStringLiteral("RadioButton%1").arg(Level)));
        QStyleOptionButton Option;
        Option.initFrom(Radio);
        Option.text = Radio->text();
        Texts.append({Radio->objectName(), Form.get(),
                      In(Radio, Radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &Option, Radio))});
    }
    Whole("Edit1Label", Form.get());
    Whole("Edit1", Form.get(), 3); // inside the field's frame
    for (const char *Label : {"ProductName", "Version", "Copyright", "Comments", "Label1", "Label2", "Label3"})
        Whole(Label, About.get());

    const std::map<const QWidget *, QImage> Shots{{Form.get(), Form->grab().toImage()},
                                                  {About.get(), About->grab().toImage()}};
    for (const Text &T : Texts) {
        const double Measured = MeasuredContrast(Shots.at(T.Window), T.Box);
        qInfo("%s: %.2f:1", qPrintable(T.Name), Measured);
        QVERIFY2(Measured >= ReadableContrast, qPrintable(QStringLiteral("%1 at %2:1").arg(T.Name).arg(Measured)));
    }
}

void TestContrast::greyedTilesReadYetLookInactive_data()
{
    everyTextReadsOnScreen_data();
}

void TestContrast::greyedTilesReadYetLookInactive()
{
    QFETCH(QPalette, Palette);
    QApplication::setPalette(Palette);
    QCoreApplication::processEvents();

    // Before START every tile is greyed. Its number is large bold text; the
    // box stays inside the button's bevel.
    auto CaptionContrast = [this](const QImage &Shot, int Cell) {
        const QWidget *Tile = Named(Form.get(), qPrintable(QStringLiteral("T%1").arg(Cell)));
        return MeasuredContrast(Shot, QRect(Tile->mapTo(Form.get(), QPoint(6, 6)), Tile->size() - QSize(12, 12)));
    };
    const QImage Before = Form->grab().toImage();
    double Faintest = 21, Strongest = 1;
    for (int Cell = 1; Cell < 16; ++Cell) {
        const double Measured = CaptionContrast(Before, Cell);
        Faintest = std::min(Faintest, Measured);
        Strongest = std::max(Strongest, Measured);
    }
    // A tile in play reads far better, so the greyed ones still look inactive.
    Form->SetTileEnabled(8, true);
    const double InPlay = CaptionContrast(Form->grab().toImage(), 8);
    Form->SetTileEnabled(8, false);
    const QString Seen = QStringLiteral("greyed %1:1 to %2:1, in play %3:1").arg(Faintest).arg(Strongest).arg(InPlay);
    qInfo("%s", qPrintable(Seen));
    QVERIFY2(Faintest >= LargeTextContrast, qPrintable(Seen));
    QVERIFY2(Strongest * 2 <= InPlay, qPrintable(Seen));
}

void TestContrast::levelCirclesStandOut_data()
{
    everyTextReadsOnScreen_data();
}

void TestContrast::levelCirclesStandOut()
{
    // A level button is seen by its circle: the disc inside the outline,
    // on the window's ground.
    QFETCH(QPalette, Palette);
    QApplication::setPalette(Palette);
    QCoreApplication::processEvents();

    const QImage Shot = Form->grab().toImage();
    for (int Level = 1; Level <= 10; ++Level) {
        auto *Radio = Named<QRadioButton>(Form.get(), qPrintable(QStringLiteral("RadioButton%1").arg(Level)));
        QStyleOptionButton Option;
        Option.initFrom(Radio);
        const QRect Indicator = Radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &Option, Radio);
        // The ground covers most of the indicator and its surroundings (the
        // group box shades the window's colour a little); the disc covers
        // most of the rest, the checked one's dot included.
        const QRect Box(Radio->mapTo(Form.get(), Indicator.topLeft()), Indicator.size());
        const QColor Ground = Commonest(Shot, Box.adjusted(-2, -2, 2, 2));
        std::map<QRgb, int> Count;
        for (int Y = Box.top(); Y <= Box.bottom(); ++Y)
            for (int X = Box.left(); X <= Box.right(); ++X)
                if (const QRgb Pixel = Shot.pixel(X, Y); Pixel != Ground.rgb())
                    ++Count[Pixel];
        QVERIFY(!Count.empty());
        const QColor Disc(std::max_element(Count.begin(), Count.end(), [](auto A, auto B) { return A.second < B.second; })->first);
        const double Measured = Contrast(Disc, Ground);
        const QString Seen = QStringLiteral("%1: %2 on %3, %4:1").arg(Radio->objectName(), Disc.name(), Ground.name()).arg(Measured);
        if (Level <= 2)
            qInfo("%s", qPrintable(Seen));
        QVERIFY2(Measured >= LargeTextContrast, qPrintable(Seen));
    }
}

QTEST_MAIN(TestContrast)
#include "tst_Contrast.moc"
