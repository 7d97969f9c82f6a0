// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "AccessibilityActive.h"

#include <QAccessible>
#include <QObject>

namespace {

// Owned by the object whose parts it builds, so that it goes with them.
class ActivationWatch : public QObject, public QAccessible::ActivationObserver
{
public:
    ActivationWatch(QObject *Owner, std::function<void()> Build)
        : QObject(Owner)
        , Build(std::move(Build))
    {
        QAccessible::installActivationObserver(this);
    }
    ~ActivationWatch() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool Active) override
    {
        if (!Active || !Build)
            return;
        // Once: a reader that leaves and comes back finds it all in place.
        const std::function<void()> Once = std::exchange(Build, nullptr);
        deleteLater();
        Once();
    }

private:
    std::function<void()> Build;
};

} // namespace

void OnceAccessibilityActive(QObject *Owner, std::function<void()> Build)
{
    if (QAccessible::isActive())
        Build();
    else
        new ActivationWatch(Owner, std::move(Build));
}
