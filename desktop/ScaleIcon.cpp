// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT
//
// Build tool: writes a picture enlarged by a whole factor as PNG, each pixel
// becoming a square block, so pixel art stays sharp at every icon size.
//   scale_icon <picture> <factor> <output.png>

#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s picture factor output.png\n", argv[0]);
        return 2;
    }
    const QImage Picture(QString::fromLocal8Bit(argv[1]));
    const int Factor = std::atoi(argv[2]);
    if (Picture.isNull() || Factor < 1) {
        std::fprintf(stderr, "%s: cannot read %s or bad factor %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    const QImage Icon = Picture.convertToFormat(QImage::Format_RGB32)
                            .scaled(Picture.size() * Factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!Icon.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}
