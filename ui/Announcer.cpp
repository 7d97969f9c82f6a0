// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "Announcer.h"

#include <QAccessibleWidget>
#include <QApplication>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Qt before 6.8 has no announcement; its AT-SPI bridge sends a name or
// description change with the object in place of the new text, which Orca
// (43 with Qt 6.4) drops as content it cannot speak, and Orca ignores a
// focus event for the object it already has. What it does speak is a
// notification that is shown, read by its name; inside a status bar, the
// name alone, with no role word before it. So the holder reads as a status
// bar, the notice in it as a notification, and each announcement shows the
// notice again under its new name.
namespace {

class AnnouncerParts : public QAccessibleWidget
{
public:
    AnnouncerParts(QWidget *Part, QAccessible::Role Role)
        : QAccessibleWidget(Part, Role)
    {
    }

    // Not on screen: a reader's review of the window passes them by.
    QAccessible::State state() const override
    {
        QAccessible::State State = QAccessibleWidget::state();
        State.invisible = true;
        State.offscreen = true;
        return State;
    }
};

QAccessibleInterface *AnnouncerFactory(const QString &, QObject *Object)
{
    if (Object->objectName() == QLatin1String("AnnouncerNotice"))
        return new AnnouncerParts(static_cast<QWidget *>(Object), QAccessible::Notification);
    if (qobject_cast<Announcer *>(Object))
        return new AnnouncerParts(static_cast<QWidget *>(Object), QAccessible::StatusBar);
    return nullptr;
}

} // namespace
#else
#include <QAccessible> // QAccessibleAnnouncementEvent
#endif

Announcer::Announcer(QWidget *Window)
    : QWidget(Window)
{
    setObjectName(QStringLiteral("Announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QAccessible::installFactory(AnnouncerFactory);
    Notice = new QWidget(this);
    Notice->setObjectName(QStringLiteral("AnnouncerNotice"));
    Notice->setGeometry(0, 0, 0, 0);
    Notice->hide();
#endif
    // Built once a screen reader listens, which may be after the window
    // has been shown: a child made then stays hidden unless shown.
    if (Window->isVisible())
        show();
}

void Announcer::Announce(const QString &Text)
{
    // Said once the event that caused it is handled: a command chosen in the
    // menu bar gives the focus back only then, and a reader speaks a new
    // focus over what it was saying.
    QMetaObject::invokeMethod(this, [this, Text] { Say(Text); }, Qt::QueuedConnection);
}

void Announcer::Say(const QString &Text)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Orca (43) drops a shown notification that reaches it behind a hundred
    // other events, and a START renames the tiles 50 to 400 times. A focus
    // event clears its queue of such changes: the focus is told again where
    // it is, which Orca, holding it there already, does not repeat.
    if (QWidget *Focus = QApplication::focusWidget()) {
        QAccessibleEvent Again(Focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&Again);
    }
    Notice->hide();
    Notice->setAccessibleName(Text);
    Notice->show();
#else
    QAccessibleAnnouncementEvent Event(window(), Text);
    QAccessible::updateAccessibility(&Event);
#endif
    emit Said(Text);
}
