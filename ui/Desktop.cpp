// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Desktop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

// Platform and look.

QByteArray PlatformOrder(const QByteArray &Chosen, const QByteArray &XDisplay)
{
    if (!Chosen.isEmpty())
        return Chosen;
    // Qt tries the names in turn and takes the first that connects.
    return XDisplay.isEmpty() ? QByteArrayLiteral("wayland;xcb") : QByteArrayLiteral("xcb;wayland");
}

void ChoosePlatform()
{
    qputenv("QT_QPA_PLATFORM", PlatformOrder(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY")));
}

namespace {

int TerminateWrite = -1;

void OnTerminate(int)
{
    // Only a write is safe here; the event loop does the rest.
    const char Byte = 1;
    [[maybe_unused]] const ssize_t Written = write(TerminateWrite, &Byte, 1);
}

} // namespace

void CloseOnTerminate(QWidget *MainWindow)
{
    int Ends[2];
    if (TerminateWrite != -1 || socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, Ends) != 0)
        return;
    TerminateWrite = Ends[0];
    auto *Notifier = new QSocketNotifier(Ends[1], QSocketNotifier::Read, MainWindow);
    QObject::connect(Notifier, &QSocketNotifier::activated, MainWindow, [MainWindow, Notifier] {
        Notifier->setEnabled(false);
        MainWindow->close();
    });
    struct sigaction Action = {};
    Action.sa_handler = OnTerminate;
    sigemptyset(&Action.sa_mask);
    Action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &Action, nullptr);
}

PluginsAside::PluginsAside()
    : Saved(QCoreApplication::libraryPaths())
{
    QCoreApplication::setLibraryPaths({});
    // Qt's own style draws every group box frame from this picture. Read
    // now and held, it stays in the picture cache, and no later paint reads
    // it, nor asks the plugins, again. Under another style it goes unused.
    GroupFrame = QPixmap(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
}

PluginsAside::~PluginsAside()
{
    Restore();
}

void PluginsAside::Restore()
{
    if (QCoreApplication::libraryPaths() != Saved)
        QCoreApplication::setLibraryPaths(Saved);
}

namespace {

// X to the power 2.4 for X in [0, 1]: X squared times the fifth root of X
// squared, found by Newton's steps. std::pow would page a fifth of a
// megabyte of the maths library into a program that needs it nowhere else.
double PowerTwoPointFour(double X)
{
    const double Square = X * X;
    double Root = 1; // of Root⁵ = Square; from above, Newton's steps fall straight to it
    for (int Step = 0; Step < 64; ++Step) {
        const double Next = (4 * Root + Square / (Root * Root * Root * Root)) / 5;
        if (Next >= Root)
            break;
        Root = Next;
    }
    return Square * Root;
}

// The share of light a screen gives for one sRGB component, 0 to 1.
double Linear(int Component)
{
    const double Value = Component / 255.0;
    return Value <= 0.04045 ? Value / 12.92 : PowerTwoPointFour((Value + 0.055) / 1.055);
}

double Luminance(const QColor &Colour)
{
    const QRgb Rgb = Colour.rgb();
    return 0.2126 * Linear(qRed(Rgb)) + 0.7152 * Linear(qGreen(Rgb)) + 0.0722 * Linear(qBlue(Rgb));
}

// What a colour that has to be moved is moved to: letters a few pixels high
// are drawn with soft edges, and their thin strokes may never show the full
// colour, so the colour itself reads a little better than the least.
constexpr double AimedContrast = ReadableContrast + 0.5;

// The first of Wanted's mixes toward End, in steps of 1/255, that reaches
// the aimed contrast on Ground; End itself when none before it does.
QColor FirstReadableMix(const QColor &Ground, const QColor &Wanted, const QColor &End)
{
    for (int Step = 1; Step < 255; ++Step) {
        auto Mix = [Step](int From, int To) { return From + (To - From) * Step / 255; };
        const QColor Mixed(Mix(Wanted.red(), End.red()), Mix(Wanted.green(), End.green()),
                           Mix(Wanted.blue(), End.blue()));
        if (Contrast(Mixed, Ground) >= AimedContrast)
            return Mixed;
    }
    return End;
}

int Distance(const QColor &One, const QColor &Other)
{
    return std::abs(One.red() - Other.red()) + std::abs(One.green() - Other.green())
        + std::abs(One.blue() - Other.blue());
}

} // namespace

double Contrast(const QColor &One, const QColor &Other)
{
    const double A = Luminance(One), B = Luminance(Other);
    return (std::max(A, B) + 0.05) / (std::min(A, B) + 0.05);
}

QColor ReadableOn(const QColor &Ground, const QColor &Wanted)
{
    if (Contrast(Wanted, Ground) >= ReadableContrast)
        return Wanted;
    // One of black and white always reads (at least 4.58:1 on any ground);
    // mixing toward one that does not would never get there. On a mid-tone
    // ground where the aimed contrast is out of reach, that one is taken.
    QColor Best;
    for (const QColor End : {QColor(Qt::black), QColor(Qt::white)}) {
        if (Contrast(End, Ground) < ReadableContrast)
            continue;
        const QColor Mixed = FirstReadableMix(Ground, Wanted, End);
        if (!Best.isValid() || Distance(Mixed, Wanted) < Distance(Best, Wanted))
            Best = Mixed;
    }
    return Best;
}

void ShowReadable(QWidget *Text, QPalette::ColorGroup Group, QPalette::ColorRole Role, const QColor &Wanted,
                  const QColor &Ground)
{
    QPalette Palette = Text->palette();
    Palette.setColor(Group, Role, ReadableOn(Ground, Wanted));
    Text->setPalette(Palette);
}

namespace {

class PaletteFollower : public QObject
{
public:
    PaletteFollower(QWidget *Window, std::function<void()> Apply)
        : QObject(Window)
        , Apply(std::move(Apply))
    {
        Window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Watched == parent() && Event->type() == QEvent::ApplicationPaletteChange)
            Apply();
        return false;
    }

private:
    std::function<void()> Apply;
};

} // namespace

void FollowPalette(QWidget *Window, std::function<void()> Apply)
{
    Apply();
    new PaletteFollower(Window, std::move(Apply));
}

// Window states and placement.

namespace {

// States a fixed-size window is never left in.
constexpr Qt::WindowStates Refused = Qt::WindowMaximized | Qt::WindowFullScreen;

int FittedStart(int ScreenStart, int ScreenLength, int Wanted, int Length)
{
    return std::max(ScreenStart, std::min(Wanted, ScreenStart + ScreenLength - Length));
}

const QScreen *ScreenUnder(const QPoint &Place)
{
    const QScreen *Screen = QGuiApplication::screenAt(Place);
    return Screen ? Screen : QGuiApplication::primaryScreen();
}

class NormalKeeper : public QObject
{
public:
    explicit NormalKeeper(QWidget *Window)
        : QObject(Window)
        , Window(Window)
        , Wanted(Window->pos())
    {
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Restore();
    void FitFrame();

    QWidget *Window;
    QPoint Wanted;
    bool FrameFitted = false;
};

bool NormalKeeper::eventFilter(QObject *Watched, QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::WindowStateChange:
        // Undone after the manager's change has been delivered, not inside it.
        if (Window->windowState() & Refused)
            QTimer::singleShot(0, this, &NormalKeeper::Restore);
        break;
    case QEvent::Move:
    case QEvent::WindowActivate:
        // Moved once the showing that brought the frame is over.
        if (!FrameFitted)
            QTimer::singleShot(0, this, &NormalKeeper::FitFrame);
        break;
    default:
        break;
    }
    return QObject::eventFilter(Watched, Event);
}

void NormalKeeper::Restore()
{
    // Leaving the state, the manager gives back the size and place the window
    // had. Asking for them as well would race with it: Qt would send the
    // place it last heard of, the full screen's corner.
    Window->setWindowState(Window->windowState() & ~Refused);
}

void NormalKeeper::FitFrame()
{
    // The frame is known once the manager has put one around the window;
    // with no manager there is none, and the first placing was exact.
    QWindow *Handle = Window->windowHandle();
    if (FrameFitted || !Handle || Handle->frameMargins().isNull() || (Window->windowState() & ~Qt::WindowActive))
        return;
    FrameFitted = true;
    const QRect Frame = Handle->frameGeometry();
    const QPoint Place = FittedPlace(ScreenUnder(Wanted)->availableGeometry(), Frame.size(), Wanted);
    // Moved by its frame, as it was placed, so that the manager keeps
    // reading the place as the frame's.
    if (Place != Frame.topLeft())
        Handle->setFramePosition(Place);
}

} // namespace

QPoint FittedPlace(const QRect &Screen, const QSize &Frame, const QPoint &Wanted)
{
    return {FittedStart(Screen.left(), Screen.width(), Wanted.x(), Frame.width()),
            FittedStart(Screen.top(), Screen.height(), Wanted.y(), Frame.height())};
}

void KeepNormalAndOnScreen(QWidget *Window)
{
    Window->installEventFilter(new NormalKeeper(Window));
    // Before its first showing a window has no frame yet: its own size stands
    // for it until the frame is known.
    const QPoint Wanted = Window->pos();
    Window->move(FittedPlace(ScreenUnder(Wanted)->availableGeometry(), Window->size(), Wanted));
}
