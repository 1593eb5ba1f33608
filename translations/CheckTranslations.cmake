# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lupdate over a copy of each .ts file and compares: any difference is a text added to
# the code or taken out of it since the file was brought up to date. Then every entry must
# have its translation.
# PLURAL_TS holds only the texts with a count (English's own plural forms).
#   cmake -DLUPDATE=lupdate -DINCLUDE=root -DSOURCES=a;b -DTS_FILES=x.ts;y.ts -DPLURAL_TS=en.ts
#         -DWORK=dir -P CheckTranslations.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failures "")
foreach(ts ${TS_FILES} ${PLURAL_TS})
    get_filename_component(name ${ts} NAME)
    configure_file(${ts} ${WORK}/${name} COPYONLY)
    set(only "")
    if(ts STREQUAL PLURAL_TS)
        set(only -pluralonly)
    endif()
    execute_process(COMMAND ${LUPDATE} -locations none -no-obsolete ${only} -I ${INCLUDE} ${SOURCES} -ts ${WORK}/${name}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
    endif()
    if(output MATCHES "cannot be called|Qualifying with unknown|Discarding|lacks Q_OBJECT")
        string(APPEND failures "${name}: lupdate warns:\n${output}\n")
    endif()
    file(READ ${ts} before)
    file(READ ${WORK}/${name} after)
    if(NOT before STREQUAL after)
        string(REGEX MATCH "Found [^\n]*" found "${output}")
        string(APPEND failures "${name} is not up to date with the code (${found}); run "
                               "`cmake --build build --target translations-update`, then "
                               "translate what it added\n")
    endif()
    # A ";" would split the list of matches; it is put back when printed.
    string(REPLACE ";" "&#59;" listed "${after}")
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\""
           unfinished "${listed}")
    list(LENGTH unfinished count)
    if(count GREATER 0)
        string(APPEND failures "${name}: ${count} text(s) without a translation:\n")
        foreach(entry ${unfinished})
            string(REGEX REPLACE "</source>.*" "" entry "${entry}")
            string(REPLACE "<source>" "  " entry "${entry}")
            string(REPLACE "&#59;" ";" entry "${entry}")
            string(APPEND failures "${entry}\n")
        endforeach()
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
message(STATUS "Every text is in every .ts file, translated")
