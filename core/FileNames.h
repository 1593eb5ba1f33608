// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// File names on Unix are bytes, and not every name is valid UTF-8. Qt turns a name into a
// QString through the locale's codec, and UTF-8 turns each invalid byte into U+FFFD, so
// "a\xfe.bin" and "a\xff.bin" would both be written as "a\xef\xbf\xbd.bin". This makes the
// locale's codec, where it is UTF-8, keep such a byte as the lone surrogate U+DC80 to
// U+DCFF, which turns back into the same byte: every name, from the arguments or a folder
// listing, opens and writes exactly its own bytes. Any other locale's codec (ISO-8859-1, say)
// is left to read and write arguments, names and text. Call it first thing in main.
void keepFileNameBytes();

class QTextCodec;

// The codec texts for people (messages, tables) are written in: on Unix the locale's own, or
// UTF-8 where the locale is UTF-8, so a name that did not decode prints as it always has;
// UTF-8 on Windows.
QTextCodec *textCodec();
