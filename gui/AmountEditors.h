// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;
class SaveImage;
struct AmountField;

// Asks for the field's amount, from what `image` holds, within the field's bounds and step,
// and writes the one accepted to `image`.
void askAmount(QWidget *parent, SaveImage &image, const AmountField &field);
