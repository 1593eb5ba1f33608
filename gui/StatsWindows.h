// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QString;
class QWidget;
class SaveImage;
class WindowFrame;
struct StatSection;

// The "Stats" page: a button per stat section, which calls `open` with the section's name.
void fillStatsPage(QWidget *page, const std::function<void(const QString &)> &open);

// The section of `statSections` with exactly that name, or none.
const StatSection *statSectionNamed(const QString &name);

// One section's values in a table, written to `image` when saved; a refused value is said in
// a message and keeps the window open.
void runStatWindow(const WindowFrame &frame, SaveImage &image, const StatSection &section);
// One stat window drawn once out of sight, so that the first opening is as quick as the next.
void prepareStatWindow(const WindowFrame &frame);
