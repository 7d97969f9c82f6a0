#include "TButton.h"

#include <QKeyEvent>

void TButton::keyPressEvent(QKeyEvent *Event)
{
    const bool Enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    const auto Chord = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    // A held key presses once, as Space does.
    if (Enter && !(Event->modifiers() & Chord) && !Event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(Event);
}
