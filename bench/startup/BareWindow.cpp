// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT
//
// The reference the start-up benchmark holds the game against: the same
// widgets in the same places, with Qt's defaults for everything else (no
// fonts, palette, style, icon or pictures of our own, no rules).
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication Application(argc, argv);
    QMainWindow Window;
    Window.setWindowTitle(QStringLiteral("Bare"));
    Window.menuBar()->addAction(QStringLiteral("&СТАРТ"));
    Window.menuBar()->addAction(QStringLiteral("&О программе"));
    Window.menuBar()->addAction(QStringLiteral("&Выход"), &Window, &QWidget::close);

    auto *Client = new QWidget;
    Window.setCentralWidget(Client);
    for (int Cell = 0; Cell < 16; ++Cell) {
        auto *Tile = new QPushButton(QString::number(Cell + 1), Client);
        Tile->setGeometry(8 + 48 * (Cell % 4), 80 + 48 * (Cell / 4), 49, 49);
        Tile->setEnabled(false);
    }
    auto *Group = new QGroupBox(QStringLiteral("Сложность:"), Client);
    Group->setGeometry(56, 8, 137, 65);
    for (int Level = 0; Level < 10; ++Level) {
        auto *Radio = new QRadioButton(QString::number(Level + 1), Group);
        Radio->setGeometry(8 + 24 * (Level % 5), 16 + 24 * (Level / 5), 25, 17);
        Radio->setChecked(Level == 0);
    }
    auto *Caption = new QLabel(QStringLiteral("Время"), Client);
    Caption->setGeometry(8, 32, 41, 13);
    auto *Field = new QLineEdit(QStringLiteral("0c."), Client);
    Field->setGeometry(8, 48, 41, 21);
    Field->setReadOnly(true);
    auto *Clock = new QTimer(&Window);
    Clock->setInterval(1000);

    Window.setFixedSize(205, 278 + Window.menuBar()->sizeHint().height());
    Window.show();
    return Application.exec();
}
