// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a program, fails every flock as a file system without it does (ENOLCK), so a
// test can run the real program on the lock that stands in for it.
#include <cerrno>

extern "C" int flock(int, int)
{
    errno = ENOLCK;
    return -1;
}
