// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

// The command line's messages and help, translated in one context; formats (JSON, field
// names) never are.
struct Cli {
    Q_DECLARE_TR_FUNCTIONS(Cli)
};
