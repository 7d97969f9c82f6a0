// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "OneRadioGroup.h"

#include <QAccessibleWidget>
#include <QGroupBox>

namespace {

const char *const OneGroup = "zelmarkiOneRadioGroup";

// A container with nothing of its own to say (a filler to AT-SPI), which
// readers pass over on the way to its buttons; its name is still the
// title, which the buttons name as their label.
class RadioGroupInterface : public QAccessibleWidget
{
public:
    explicit RadioGroupInterface(QGroupBox *Box)
        : QAccessibleWidget(Box, QAccessible::Client)
    {
    }

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Name)
            return static_cast<QGroupBox *>(widget())->title();
        return QAccessibleWidget::text(Kind);
    }
};

QAccessibleInterface *RadioGroups(const QString &, QObject *Object)
{
    auto *Box = qobject_cast<QGroupBox *>(Object);
    return Box && Box->property(OneGroup).toBool() ? new RadioGroupInterface(Box) : nullptr;
}

} // namespace

void ShowAsOneRadioGroup(QGroupBox *Box)
{
    Box->setProperty(OneGroup, true);
    QAccessible::installFactory(RadioGroups);
    // Qt may have made the box's interface already; it gives way.
    QAccessibleInterface *Made = QAccessible::queryAccessibleInterface(Box);
    if (Made && !dynamic_cast<RadioGroupInterface *>(Made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(Made));
}
