// SPDX-License-Identifier: GPL-3.0-or-later
// The one table both benchmarks print into: each operation, its time, its floor, the floor's
// time, the ratio and the goal.
#pragma once

#include <cstdio>

namespace benchtable {

// How many times the window benchmark times each thing; bench says so in its own heading.
constexpr int startupLaunches = 11;
constexpr int windowOpenings = 15;
constexpr int firstOpeningProcesses = 7;

inline void printWindowMethod()
{
    std::printf("start-up: medians of %d launches, each taking turns with the empty windows'; "
                "first page switches: of %d processes; windows: of %d openings, and first "
                "openings of %d processes",
                startupLaunches, firstOpeningProcesses, windowOpenings, firstOpeningProcesses);
}

inline void header()
{
    std::printf("%-38s %9s  %-30s %9s  %7s  %s\n", "operation", "ms", "floor", "floor ms", "ratio",
                "goal");
}

// `verdict` is "met, at most 1.2x", "MISSED, ..." or "(for comparison)": see goalLine and
// comparisonLine.
inline void line(const char *operation, double ms, const char *floor, double floorMs, double ratio,
                 const char *verdict)
{
    std::printf("%-38s %9.3f  %-30s %9.3f  %6.2fx  %s\n", operation, ms, floor, floorMs, ratio,
                verdict);
    std::fflush(stdout);
}

// A row with a goal: `goal` says what it is ("at most 1.2x").
inline void goalLine(const char *operation, double ms, const char *floor, double floorMs,
                     double ratio, bool met, const char *goal)
{
    char verdict[96];
    std::snprintf(verdict, sizeof verdict, "%s %s", met ? "met," : "MISSED,", goal);
    line(operation, ms, floor, floorMs, ratio, verdict);
}

// A row beside the goals, to show where a missed one's time goes.
inline void comparisonLine(const char *operation, double ms, const char *floor, double floorMs,
                           double ratio)
{
    line(operation, ms, floor, floorMs, ratio, "(for comparison)");
}

// An operation that could not be timed here, and why.
inline void skippedLine(const char *operation, const char *why)
{
    std::printf("%-38s skipped: %s\n", operation, why);
    std::fflush(stdout);
}

// For memory, where the goal is a margin over the floor: the difference in place of a ratio.
inline void marginLine(const char *operation, double value, const char *floor, double floorValue,
                       const char *verdict)
{
    std::printf("%-38s %9.3f  %-30s %9.3f  %+7.2f  %s\n", operation, value, floor, floorValue,
                value - floorValue, verdict);
    std::fflush(stdout);
}

} // namespace benchtable
