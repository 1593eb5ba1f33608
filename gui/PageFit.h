// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

// Keeps every text on a page of absolutely placed controls whole. While every push button at
// its default size lies inside the page and clear of the other controls, nothing changes.
// Where one does not, because the platform's font is wider than the page was drawn for, all
// the page's buttons take the largest smaller font, down to 7.5 points, at which they fit.
// No control ever moves. The page is checked again whenever it is shown, resized or given
// another font.
void fitButtonsToPage(QWidget *page);

// The share by which something drawn at `design` shrinks, evenly, to fit `room`: 1 where it
// fits as it is, for nothing grows past the size it was drawn at.
qreal shrinkToFit(const QSize &design, const QSize &room);
