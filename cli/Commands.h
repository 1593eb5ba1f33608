// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Cli.h"

#include <QStringList>

// Runs one command line, given without the program's name, on `console`: results go to its
// standard output, every complaint to its standard error. Returns the exit status.
int runCli(const QStringList &arguments, Console &console);
