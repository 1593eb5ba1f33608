// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A bash completion script for tarnwick-cli, from the tables: the commands, their options,
// the field names in their loose form, and the values of languages and fighters.
QString bashCompletion();
