// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "LoneAltMenu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QScopedValueRollback>

#include <utility>

// Qt's menu bar watches for a lone Alt itself, from the Alt's shortcut
// override to its release. While a screen reader listens, Qt's accessibility
// bridge holds every key the window gets and posts a copy once the reader
// lets it through, so the menu bar sees the Alt twice: the press's override
// and the release as the user made them (its watch runs before the bridge's
// hold), then the copies. When the reader answers for the press after the
// user's release, the release enters the menu bar, the copied press reaches
// the menu bar that now has the focus and arms the watch again, and the
// copied release leaves at once (Qt 6.4 to 6.11 alike). Here the watch never
// arms on the keys: the Alt is counted once, as it reaches the widgets (the
// copy, or the key itself with no bridge), and the menu bar is handed a lone
// Alt of its own.
namespace {
bool IsAlt(const QEvent *Event)
{
    const auto *Key = static_cast<const QKeyEvent *>(Event);
    // The bridge's copy reads a modifier key's own modifier flipped, so the
    // Alt's is left out; any other held is a chord, as for the menu bar.
    return Key->key() == Qt::Key_Alt && (Key->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
}
} // namespace

LoneAltMenu::LoneAltMenu(QMainWindow *Window)
    : QObject(Window)
    , Window(Window)
{
    qApp->installEventFilter(this);
}

void LoneAltMenu::Toggle()
{
    // Qt offers no call for the menu bar's keyboard mode; its own watch on
    // this window enters it on a lone Alt, so it is handed one.
    const QScopedValueRollback<bool> Own(Handing, true);
    QKeyEvent Override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(Window, &Override);
    QKeyEvent Release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(Window, &Release);
}

bool LoneAltMenu::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Handing)
        return false;
    switch (Event->type()) {
    case QEvent::Shortcut: // Alt with a letter chose a command
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::ActivationChange:
        AltAlone = false;
        return false;
    default:
        break;
    }
    // A key goes to the window first, where the bridge may hold it, then to
    // its widgets; a popup menu or another window keeps its own Alt.
    if (!Watched->isWidgetType() || static_cast<QWidget *>(Watched)->window() != Window)
        return false;
    switch (Event->type()) {
    case QEvent::ShortcutOverride:
        if (IsAlt(Event)) {
            // Unaccepted, as when no one overrides; the menu bar's watch
            // never sees it.
            Event->ignore();
            return true;
        }
        AltAlone = false;
        break;
    case QEvent::KeyPress:
        AltAlone = IsAlt(Event);
        break;
    case QEvent::KeyRelease:
        if (std::exchange(AltAlone, false) && IsAlt(Event)) {
            Toggle();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}
