#pragma once

#include <QPushButton>

// A tile button. Besides Space, which every push button takes, Enter without
// Shift, Ctrl or Alt presses it while it has the focus; a push button outside
// a dialog ignores Enter otherwise.
class TButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *Event) override;
};
