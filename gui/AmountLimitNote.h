// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QSpinBox;

// Puts a note under `spinBox`, in its window's box layout, that says when a typed digit or a step
// would take the amount past its maximum ("99 is the most"), or a key is no digit ("Only
// digits"), and tells a screen reader the same. The spin box refuses such a key without a sound,
// and the player would believe it went in. The note goes again with the next change the spin box
// takes.
void noteAmountLimit(QSpinBox *spinBox);
