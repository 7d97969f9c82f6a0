// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "ReadOnlyText.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// The text of a read-only line edit: Qt's line-edit interface, less what
// edits, selects or moves.
class ReadOnlyTextInterface : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ReadOnlyTextInterface(QLineEdit *Field)
        : QAccessibleWidget(Field, QAccessible::EditableText) // "text" to the desktop's readers
    {
    }

    QString text(QAccessible::Text Kind) const override
    {
        return Kind == QAccessible::Value ? Field()->text() : QAccessibleWidget::text(Kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State State = QAccessibleWidget::state();
        State.readOnly = true;
        State.editable = false;
        return State;
    }

    void *interface_cast(QAccessible::InterfaceType Type) override
    {
        if (Type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    QString text(int Start, int End) const override { return Field()->text().mid(Start, End - Start); }
    int characterCount() const override { return int(Field()->text().size()); }
    int cursorPosition() const override { return Field()->cursorPosition(); }
    void setCursorPosition(int) override {}
    void selection(int, int *Start, int *End) const override { *Start = *End = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int Offset) const override
    {
        const QString Text = Field()->text();
        if (Offset < 0 || Offset >= Text.size())
            return {};
        // Where QLineEdit draws its text with the cursor at its start, as
        // the window keeps it: the style's contents rectangle less the text
        // margins, less 2 pixels at each side, the line centred in the
        // height. A screen reader's review places and reads the text by
        // these rectangles.
        const QRect Line = TextLine();
        const QFontMetrics Metrics = Field()->fontMetrics();
        // Measured as the line is laid out, kerning and all.
        const int Left = Line.left() + Metrics.horizontalAdvance(Text.left(Offset));
        const int Right = Line.left() + Metrics.horizontalAdvance(Text.left(Offset + 1));
        const QRect Character(Left, Line.top(), Right - Left, Line.height());
        const QRect Shown = Character & Field()->rect();
        return Shown.isEmpty() ? QRect() : QRect(Field()->mapToGlobal(Shown.topLeft()), Shown.size());
    }
    int offsetAtPoint(const QPoint &Point) const override
    {
        for (int Offset = 0; Offset < characterCount(); ++Offset)
            if (characterRect(Offset).contains(Point))
                return Offset;
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *Start, int *End) const override
    {
        *Start = 0;
        *End = characterCount();
        return {};
    }

private:
    QLineEdit *Field() const { return static_cast<QLineEdit *>(widget()); }

    QRect TextLine() const
    {
        QLineEdit *Edit = Field();
        QStyleOptionFrame Frame;
        Frame.initFrom(Edit);
        Frame.rect = Edit->contentsRect();
        Frame.lineWidth = Edit->hasFrame() ? Edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &Frame, Edit) : 0;
        Frame.midLineWidth = 0;
        Frame.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
        const QRect Contents = Edit->style()->subElementRect(QStyle::SE_LineEditContents, &Frame, Edit)
                                   .marginsRemoved(Edit->textMargins());
        const int Height = Edit->fontMetrics().height();
        // Copied from QLineEdit::paintEvent (Qt 6.4 to 6.11), which keeps
        // its 2 pixels in a private constant: a Qt that draws the line
        // elsewhere leaves these rectangles behind in silence (the tests
        // check only that they lie on the field, one after another).
        const int Top = Contents.top() + (Contents.height() - Height + 1) / 2;
        return {Contents.left() + 2, Top, Contents.width() - 4, Height};
    }
};

QAccessibleInterface *ReadOnlyFields(const QString &ClassName, QObject *Object)
{
    if (ClassName != QLatin1String("QLineEdit"))
        return nullptr;
    auto *Field = static_cast<QLineEdit *>(Object);
    return Field->isReadOnly() ? new ReadOnlyTextInterface(Field) : nullptr;
}

} // namespace

void ShowAsReadOnlyText(QLineEdit *Field)
{
    // Asked before Qt's own factories; installed once however often called.
    QAccessible::installFactory(ReadOnlyFields);
    // Qt may have made the field's interface already, before this factory
    // was there; that one gives way to the read-only one.
    QAccessibleInterface *Made = QAccessible::queryAccessibleInterface(Field);
    if (Made && !dynamic_cast<ReadOnlyTextInterface *>(Made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(Made));
}
