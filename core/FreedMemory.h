// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Gives the memory freed so far back to the system where the C library would keep it. Once a
// buffer of a save's size has been freed, glibc serves the next ones from its heap and keeps
// the freed pages there, so each save opened after another grew the window by about 6 MB.
void giveBackFreedMemory();
