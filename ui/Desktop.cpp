#include "Desktop.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

// Platform and look.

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
    NormalKeeper(QWidget *Window, const QPoint &Place)
        : QObject(Window)
        , Window(Window)
        , Wanted(Window->pos())
        , NormalPlace(Place)
    {
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    bool Normal() const;
    bool OutOfShape() const;
    void Restore();
    void FitFrame();
    void NoteNormalPlace();

    QWidget *Window;
    QPoint Wanted;
    QPoint NormalPlace; // of the frame, as the player left it
    bool FrameFitted = false;
};

bool NormalKeeper::Normal() const
{
    return !(Window->windowState() & ~Qt::WindowActive) && Window->size() == Window->minimumSize();
}

bool NormalKeeper::OutOfShape() const
{
    return (Window->windowState() & Refused) || (!(Window->windowState() & Qt::WindowMinimized) && Window->size() != Window->minimumSize());
}

bool NormalKeeper::eventFilter(QObject *Watched, QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::WindowStateChange:
    case QEvent::Resize:
        // Undone after the manager's change has been delivered, not inside it.
        if (OutOfShape())
            QTimer::singleShot(0, this, &NormalKeeper::Restore);
        break;
    case QEvent::Move:
        // A manager may move the window before it reports the new state:
        // the place counts once the events of that change are all in.
        if (Normal())
            QTimer::singleShot(0, this, &NormalKeeper::NoteNormalPlace);
        [[fallthrough]];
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

void NormalKeeper::NoteNormalPlace()
{
    // A full-screen window loses its frame; with no manager there never is one.
    const QWindow *Handle = Window->windowHandle();
    if (Normal() && Handle && !Handle->frameMargins().isNull())
        NormalPlace = Window->pos();
}

void NormalKeeper::Restore()
{
    if (!OutOfShape())
        return;
    Window->setWindowState(Window->windowState() & ~Refused);
    if (Window->windowState() & Qt::WindowMinimized)
        return;
    // Not every manager gives back the size and place it had.
    if (Window->size() != Window->minimumSize())
        Window->resize(Window->minimumSize());
    // Placed by its frame, as at first, so the manager reads the place as the frame's.
    if (QWindow *Handle = Window->windowHandle())
        Handle->setFramePosition(NormalPlace);
}

void NormalKeeper::FitFrame()
{
    // The frame is known once the manager has put one around the window;
    // with no manager there is none, and the first placing was exact.
    QWindow *Handle = Window->windowHandle();
    if (FrameFitted || !Handle || Handle->frameMargins().isNull() || !Normal())
        return;
    FrameFitted = true;
    const QRect Frame = Handle->frameGeometry();
    NormalPlace = FittedPlace(ScreenUnder(Wanted)->availableGeometry(), Frame.size(), Wanted);
    if (NormalPlace != Frame.topLeft())
        Handle->setFramePosition(NormalPlace);
}

} // namespace

QPoint FittedPlace(const QRect &Screen, const QSize &Frame, const QPoint &Wanted)
{
    return {FittedStart(Screen.left(), Screen.width(), Wanted.x(), Frame.width()),
            FittedStart(Screen.top(), Screen.height(), Wanted.y(), Frame.height())};
}

void KeepNormalAndOnScreen(QWidget *Window)
{
    // Before its first showing a window has no frame yet: its own size stands
    // for it until the frame is known.
    const QPoint Wanted = Window->pos();
    const QPoint Place = FittedPlace(ScreenUnder(Wanted)->availableGeometry(), Window->size(), Wanted);
    Window->installEventFilter(new NormalKeeper(Window, Place));
    Window->move(Place);
}
