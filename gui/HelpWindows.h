// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class WindowFrame;

// The two windows of the Help menu: the steps for using the program, and About, whose links
// open in the desktop's browser (a message says so when none starts).
void showHowTo(const WindowFrame &frame);
void showAbout(const WindowFrame &frame);
// Both drawn once out of sight, so that their first opening is as quick as the next.
void prepareHelpWindows(const WindowFrame &frame);
