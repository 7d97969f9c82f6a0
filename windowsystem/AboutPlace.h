// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include "OnceFrameKnown.h"

#include <QObject>
#include <QPoint>
#include <QRect>

#include <optional>

class QWidget;

// Where the About window, shown and hidden again and again, stands on the
// desktop: its first showing is centred by its frame on the active window's
// screen, and every showing after that puts the frame back where it was
// last, whatever the window manager does with a withdrawn window. Where a
// screen went meanwhile, the frame comes back fitted onto the screens there
// are, or centred again when none of it would stand on any.
//
// Owned by the window, and gone before the window's own teardown starts.
class AboutPlace : public QObject
{
public:
    explicit AboutPlace(QWidget *Window);

    // Before the window's first showing: places it centred on the screen of
    // the active window and makes its native window, which then serves every
    // later showing. Later calls do nothing.
    void CentreOnFirstShowing();

    // From the window's setVisible, before it acts: records the frame's place
    // on hiding and puts it back on showing, on the screens there are then.
    void KeepFrameOver(bool Visible);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QPoint PlaceToShow() const;
    void SyncWidget();

    QWidget *Window;
    bool Placed = false;
    bool Syncing = false;
    QRect CentredOn; // the screen of the first showing
    std::optional<QRect> LastFrame; // where the frame stood when last hidden
    OnceFrameKnown FrameCentring;
};
