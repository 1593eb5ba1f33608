# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for Windows x86-64 with Debian's MinGW-w64, posix thread model (the one the
# Qt for MinGW was built with, and the one whose libstdc++ has std::thread).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARNWICK_MINGW_TRIPLET x86_64-w64-mingw32)
find_program(CMAKE_CXX_COMPILER ${TARNWICK_MINGW_TRIPLET}-g++-posix REQUIRED)
find_program(CMAKE_C_COMPILER ${TARNWICK_MINGW_TRIPLET}-gcc-posix)
find_program(CMAKE_RC_COMPILER ${TARNWICK_MINGW_TRIPLET}-windres REQUIRED)
find_program(CMAKE_OBJDUMP ${TARNWICK_MINGW_TRIPLET}-objdump)
find_program(CMAKE_STRIP ${TARNWICK_MINGW_TRIPLET}-strip)

# Headers and libraries only from the target's root and the Qt given on the command line;
# programs (moc, rcc) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${TARNWICK_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# The tests run under wine.
find_program(CMAKE_CROSSCOMPILING_EMULATOR wine)
