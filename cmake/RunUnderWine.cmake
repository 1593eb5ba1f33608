# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one QtTest program of a Windows build under wine and prints its report. Under wine,
# QtTest's output reaches a file named with -o, not a pipe, so the report goes through one.
#   cmake -DEMULATOR=wine -DPROGRAM=test.exe -DREPORT=test.txt -DDLL_FOLDERS=a,b
#         -P RunUnderWine.cmake
# DLL_FOLDERS are where the DLLs are, Qt's bin folder first (its plugins are beside it).
string(REPLACE "," ";" folders "${DLL_FOLDERS}")
list(GET folders 0 qt_bin)
list(TRANSFORM folders PREPEND "Z:")

set(ENV{WINEPATH} "${folders}")
set(ENV{QT_PLUGIN_PATH} "Z:${qt_bin}/../plugins")
set(ENV{WINEDEBUG} "-all")

file(REMOVE "${REPORT}")
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" -o "${REPORT},txt"
                RESULT_VARIABLE status)
if(EXISTS "${REPORT}")
    file(READ "${REPORT}" report)
    message("${report}")
else()
    message("${PROGRAM} wrote no report")
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ended with ${status}")
endif()
