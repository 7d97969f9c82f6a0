// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

// Tells a screen reader, once, what changed where the player's focus does
// not show it: a tile that slid, a new game, a won one. Nothing is drawn;
// the widget takes no room, focus or clicks.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *Window);

    void Announce(const QString &Text);

signals:
    // Text has been handed to the accessibility layer, once.
    void Said(const QString &Text);

private:
    void Say(const QString &Text);

    QWidget *Notice = nullptr;
};
