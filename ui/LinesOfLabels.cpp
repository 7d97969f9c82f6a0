// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "LinesOfLabels.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

// On a line's first label: the labels after it. On the others: nothing.
const char *const RestOfLine = "zelmarkiRestOfLine";

// A label read as part of its line: static text, as Qt's own label is,
// with the buddy it labels as Qt's says, but its text told as the line's.
class LineInterface : public QAccessibleWidget
{
public:
    explicit LineInterface(QLabel *Label)
        : QAccessibleWidget(Label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind != QAccessible::Name)
            return QAccessibleWidget::text(Kind);
        if (!Leads())
            return {};
        QStringList Texts{Label()->text()};
        for (QLabel *Next : Rest())
            Texts << Next->text();
        return Texts.join(QLatin1Char(' '));
    }

    // The whole line, where a reader's review places what it tells.
    QRect rect() const override
    {
        QRect Line = QAccessibleWidget::rect();
        for (QLabel *Next : Rest())
            Line |= QRect(Next->mapToGlobal(QPoint(0, 0)), Next->size());
        return Line;
    }

    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation Match) const override
    {
        auto Related = QAccessibleWidget::relations(Match);
        if ((Match & QAccessible::Labelled) && Label()->buddy())
            Related.append({QAccessible::queryAccessibleInterface(Label()->buddy()), QAccessible::Labelled});
        return Related;
    }

private:
    QLabel *Label() const { return static_cast<QLabel *>(widget()); }
    bool Leads() const { return Label()->property(RestOfLine).isValid(); }
    QList<QLabel *> Rest() const
    {
        QList<QLabel *> Labels;
        for (QObject *Next : Label()->property(RestOfLine).value<QObjectList>())
            Labels << static_cast<QLabel *>(Next);
        return Labels;
    }
};

const char *const InLine = "zelmarkiInLine";

QAccessibleInterface *Lines(const QString &, QObject *Object)
{
    auto *Label = qobject_cast<QLabel *>(Object);
    return Label && Label->property(InLine).toBool() ? new LineInterface(Label) : nullptr;
}

} // namespace

void ShowAsLines(const QList<QList<QLabel *>> &Lines)
{
    QAccessible::installFactory(::Lines);
    for (const QList<QLabel *> &Line : Lines) {
        for (qsizetype Place = 0; Place < Line.size(); ++Place) {
            QLabel *Label = Line[Place];
            Label->setProperty(InLine, true);
            if (Place == 0)
                Label->setProperty(RestOfLine, QVariant::fromValue(QObjectList(Line.begin() + 1, Line.end())));
            // Qt may have made the label's interface already; it gives way.
            QAccessibleInterface *Made = QAccessible::queryAccessibleInterface(Label);
            if (Made && !dynamic_cast<LineInterface *>(Made))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(Made));
        }
    }
}
