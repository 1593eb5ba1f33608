# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one QtTest program of a Windows build under wine and prints its report. Under wine,
# QtTest's output reaches a file named with -o, not a pipe, so the report goes through one.
#   cmake -DEMULATOR=wine -DPROGRAM=test.exe -DREPORT=test.txt -DDLL_FOLDERS=a,b
#         [-DSETTINGS=QT_SCALE_FACTOR=2,QT_FONT_DPI=96] -P RunUnderWine.cmake
# DLL_FOLDERS are where the DLLs are, Qt's bin folder first (its plugins are beside it).
# wine hands no QT_ variable on to a Windows program, so SETTINGS are set by a command
# interpreter inside wine, just before it starts the program.
string(REPLACE "," ";" folders "${DLL_FOLDERS}")
list(GET folders 0 qt_bin)
list(TRANSFORM folders PREPEND "Z:")

set(ENV{WINEPATH} "${folders}")
set(ENV{QT_PLUGIN_PATH} "Z:${qt_bin}/../plugins")
set(ENV{WINEDEBUG} "-all")

file(REMOVE "${REPORT}")
if(SETTINGS)
    string(REPLACE "," ";" settings "${SETTINGS}")
    set(line "")
    foreach(setting IN LISTS settings)
        string(APPEND line "set ${setting}&& ")
    endforeach()
    foreach(path PROGRAM REPORT)
        execute_process(COMMAND winepath -w "${${path}}" OUTPUT_VARIABLE ${path}_WINDOWS
                        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endforeach()
    string(APPEND line "${PROGRAM_WINDOWS} -o ${REPORT_WINDOWS},txt")
    if("${PROGRAM_WINDOWS}${REPORT_WINDOWS}" MATCHES " ")
        message(FATAL_ERROR "A test's path holds a blank, which the command line cannot take: "
                            "${PROGRAM_WINDOWS}")
    endif()
    execute_process(COMMAND ${EMULATOR} cmd /c "${line}" RESULT_VARIABLE status)
else()
    execute_process(COMMAND ${EMULATOR} "${PROGRAM}" -o "${REPORT},txt"
                    RESULT_VARIABLE status)
endif()
if(EXISTS "${REPORT}")
    file(READ "${REPORT}" report)
    message("${report}")
else()
    message("${PROGRAM} wrote no report")
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ended with ${status}")
endif()
