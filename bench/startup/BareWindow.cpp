// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT
//
// The reference the start-up benchmark holds the game against: the same
// widgets in the same places with the same faces at the same sizes, and
// Qt's defaults for everything else (no palette, style, icon or pictures of
// our own, no rules). The faces are part of what any window drawn to this
// layout costs: opening them is a large share of start-up (the time field's
// CJK face alone is some 8 million instructions). Left at Qt's default
// font, the reference would charge the game for the layout's faces rather
// than for what the game adds to them. Spelled out here rather than taken
// from ui/Fonts, so that the reference links nothing of the game's.
#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

QFont Sans(int PixelHeight, bool Bold = false)
{
    QFont Font(QStringLiteral("Liberation Sans"));
    Font.setPixelSize(PixelHeight);
    Font.setBold(Bold);
    return Font;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication Application(argc, argv);
    QMainWindow Window;
    Window.setWindowTitle(QStringLiteral("Bare"));
    Window.setFont(Sans(11)); // the menu bar, group, levels and caption
    Window.menuBar()->setFont(Window.font());
    Window.menuBar()->addAction(QStringLiteral("&СТАРТ"));
    Window.menuBar()->addAction(QStringLiteral("&О программе"));
    Window.menuBar()->addAction(QStringLiteral("&Выход"), &Window, &QWidget::close);

    auto *Client = new QWidget;
    Window.setCentralWidget(Client);
    for (int Cell = 0; Cell < 16; ++Cell) {
        auto *Tile = new QPushButton(QString::number(Cell + 1), Client);
        Tile->setGeometry(8 + 48 * (Cell % 4), 80 + 48 * (Cell / 4), 49, 49);
        Tile->setFont(Sans(32, true));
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
    QFont FieldFont(QStringLiteral("AR PL UMing CN"));
    FieldFont.setPixelSize(13);
    FieldFont.setBold(true);
    Field->setFont(FieldFont);
    auto *Clock = new QTimer(&Window);
    Clock->setInterval(1000);

    Window.setFixedSize(205, 278 + Window.menuBar()->sizeHint().height());
    Window.show();
    return Application.exec();
}
