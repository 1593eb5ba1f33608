// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;
class SaveImage;

// What the "General" page's buttons do.
struct GeneralPageActions {
    std::function<void()> language, gold, sp, hammers, tickets, milestones, miiClothes;
};

// The "General" page: language, currencies, counters and the bulk unlocks; the unlocks not
// offered yet are shown disabled.
void fillGeneralPage(QWidget *page, const GeneralPageActions &actions);

// Asks for the language, from the list the game knows, and writes the one chosen to `image`.
void askLanguage(QWidget *parent, SaveImage &image);
