// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lets Qt scale every window with the screen, fonts and geometry together, before the
// application object exists. The scale is the screen's logical DPI over 96, unrounded, times
// any QT_SCALE_FACTOR: so 125% on Windows, Xft.dpi or QT_FONT_DPI at 120 on Linux, or
// QT_SCALE_FACTOR=1.25 all give the same window at 1.25. Pictures then come in their "@2x"
// form wherever the scale is above 1.
void setupDisplayScale();
