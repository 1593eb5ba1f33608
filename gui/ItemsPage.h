// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QString;
class QWidget;
enum class Amount;

// Puts the picture at `image` (a full path) on `tab` at (x, y), fitted into 20 x 20.
void showSprite(QWidget *tab, const QString &image, int x, int y);

// The "Items" page: a picture from `folder` and a button for each of the fifteen item
// counters; a button calls `ask` with its item.
void fillItemsPage(QWidget *page, const QString &folder, const std::function<void(Amount)> &ask);
