// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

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

// A file name as a message shows it, on one line and telling apart every name: each byte the
// name's encoding could not decode as "\351" (its octal value, as ls -b and git show it), a
// control character or a mark that turns the text's direction (U+202E) as "\n", "\t" or the
// octal of its bytes, and on Unix a backslash as "\\", so no name reads as another's escape.
// Every message that names a file goes through this.
QString shownFileName(const QString &name);

// The same rule for a text that may carry a name among other words (a system's reason), with
// the backslashes left as they are.
QString shownText(const QString &text);
