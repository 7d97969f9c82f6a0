// SPDX-FileCopyrightText: 2026 The zelmarki authors
// SPDX-License-Identifier: MIT

#include "CompactRadioStyle.h"

// Fixes three radio button metrics whatever the option or widget, and leaves the others to the
// proxied style; 13 + 4 leaves 8 of a button's 25 pixels for its caption.
int CompactRadioStyle::pixelMetric(PixelMetric Metric, const QStyleOption *Option, const QWidget *Widget) const
{
    switch (Metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return 13;
    case PM_RadioButtonLabelSpacing:
        return 4;
    default:
        return QProxyStyle::pixelMetric(Metric, Option, Widget);
    }
}
