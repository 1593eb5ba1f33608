// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// The program a test starts: the one the environment names when set (the installed one, as
// the package's own tests run them), otherwise the build's, whose path the build compiles in.
inline QString testedProgram(const char *variable, const char *built)
{
    const QString named = qEnvironmentVariable(variable);
    return named.isEmpty() ? QString::fromUtf8(built) : named;
}

#define TARNWICK_CLI_PROGRAM testedProgram("TARNWICK_CLI_PATH", TARNWICK_CLI_PATH)
#define TARNWICK_PROGRAM testedProgram("TARNWICK_PATH", TARNWICK_PATH)
