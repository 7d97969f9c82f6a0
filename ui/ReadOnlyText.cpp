// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "ReadOnlyText.h"

#include <QAccessibleWidget>
#include <QLineEdit>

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
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *Start, int *End) const override
    {
        *Start = 0;
        *End = characterCount();
        return {};
    }

private:
    QLineEdit *Field() const { return static_cast<QLineEdit *>(widget()); }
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
    Field->setReadOnly(true);
    // Asked before Qt's own factories; installed once however often called.
    QAccessible::installFactory(ReadOnlyFields);
    // Qt made the field's interface while the layout was set up, before the
    // field was read-only; that one gives way to the read-only one.
    QAccessibleInterface *Made = QAccessible::queryAccessibleInterface(Field);
    if (Made && !dynamic_cast<ReadOnlyTextInterface *>(Made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(Made));
}
