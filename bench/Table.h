// SPDX-License-Identifier: GPL-3.0-or-later
// The one table both benchmarks print into: each operation, its time, its floor, the floor's
// time, the ratio and the goal.
#pragma once

#include <cstdio>

namespace benchtable {

inline void header()
{
    std::printf("%-38s %9s  %-30s %9s  %7s  %s\n", "operation", "ms", "floor", "floor ms", "ratio",
                "goal");
}

// `verdict` is "met, at most 1.2x", "MISSED, ..." or "(for comparison)".
inline void line(const char *operation, double ms, const char *floor, double floorMs, double ratio,
                 const char *verdict)
{
    std::printf("%-38s %9.3f  %-30s %9.3f  %6.2fx  %s\n", operation, ms, floor, floorMs, ratio,
                verdict);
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
