// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "TButton.h"

#include <QKeyEvent>

namespace {
const auto Chord = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

int ArrowIndex(int Key)
{
    return Key >= Qt::Key_Left && Key <= Qt::Key_Down ? Key - Qt::Key_Left : -1;
}
}

void TButton::SetCaption(const QString &Caption)
{
    setText(Caption);
    // Each change is an event to a screen reader; a shuffle makes hundreds.
    if (const QString Name = Caption.isEmpty() ? QStringLiteral("пусто") : QString(); Name != accessibleName())
        setAccessibleName(Name);
}

void TButton::SetArrowTarget(Qt::Key Arrow, TButton *Target)
{
    ArrowTargets.at(ArrowIndex(Arrow)) = Target;
}

void TButton::keyPressEvent(QKeyEvent *Event)
{
    const bool Enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    // A held key presses once, as Space does.
    if (Enter && !(Event->modifiers() & Chord) && !Event->isAutoRepeat()) {
        click();
        return;
    }
    // Keypad arrows count too (they carry the keypad modifier).
    const int Arrow = ArrowIndex(Event->key());
    if (Arrow >= 0 && !(Event->modifiers() & (Chord | Qt::MetaModifier))) {
        // At the board's edge the focus stays: passed on, the key would move
        // it out of the board as Tab does.
        if (TButton *Target = ArrowTargets[Arrow]; Target && Target->isEnabled())
            Target->setFocus(Qt::TabFocusReason); // a keyboard move: styles show the focus frame
        else if (!Target)
            emit EdgeReached(); // else a player by ear cannot tell it from a lost key
        return;
    }
    QPushButton::keyPressEvent(Event);
}
