// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QProxyStyle>

// The level buttons stand 24 pixels apart and are 25 wide. With the classic
// 13-pixel indicator and 4 pixels before the caption, "1" to "10" fit; the
// larger indicator of Qt's own styles pushes each caption under the next
// button's indicator.
class CompactRadioStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric Metric, const QStyleOption *Option = nullptr,
                    const QWidget *Widget = nullptr) const override;
};
