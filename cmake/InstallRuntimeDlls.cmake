# SPDX-License-Identifier: GPL-3.0-or-later
# Install-time half of WindowsRuntime.cmake: copies into the installed folder every DLL that
# PROGRAMS and PLUGINS import, directly or through each other, found in FOLDERS; a DLL in
# SYSTEM_DIR is Windows' own and stays out. Any other import fails the install. A stripped
# install strips them with STRIP.
# CMake gives the imported names in lower case; a cross build's folders are on a file system
# that tells case apart, so a name CMake cannot find there is looked up again ignoring case.
cmake_policy(PUSH)
cmake_policy(VERSION 3.16)
if(OBJDUMP)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${OBJDUMP}")
endif()
string(REGEX REPLACE "([][+.*()^$])" "\\\\\\1" system_regex "${SYSTEM_DIR}")

set(libraries ${PLUGINS})
set(found_by_case "")
while(TRUE)
    file(GET_RUNTIME_DEPENDENCIES
        EXECUTABLES ${PROGRAMS}
        LIBRARIES ${libraries}
        DIRECTORIES ${FOLDERS} "${SYSTEM_DIR}"
        PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-"
        POST_EXCLUDE_REGEXES "^${system_regex}/"
        RESOLVED_DEPENDENCIES_VAR resolved
        UNRESOLVED_DEPENDENCIES_VAR unresolved
        CONFLICTING_DEPENDENCIES_PREFIX conflict)
    if(conflict_FILENAMES)
        message(FATAL_ERROR "DLLs found in more than one folder: ${conflict_FILENAMES}")
    endif()
    set(missing "")
    set(new "")
    foreach(name IN LISTS unresolved)
        set(path "")
        foreach(folder IN LISTS FOLDERS)
            file(GLOB candidates LIST_DIRECTORIES false "${folder}/*")
            foreach(candidate IN LISTS candidates)
                get_filename_component(candidate_name "${candidate}" NAME)
                string(TOLOWER "${candidate_name}" candidate_name)
                if(candidate_name STREQUAL name)
                    set(path "${candidate}")
                    break()
                endif()
            endforeach()
            if(path)
                break()
            endif()
        endforeach()
        if(NOT path)
            list(APPEND missing "${name}")
        elseif(NOT path IN_LIST found_by_case)
            list(APPEND new "${path}")
        endif()
    endforeach()
    if(missing)
        message(FATAL_ERROR "DLLs imported but found nowhere: ${missing}")
    endif()
    if(NOT new)
        break()
    endif()
    # Their own imports count too: go round again with them.
    list(APPEND found_by_case ${new})
    list(APPEND libraries ${new})
endwhile()

set(shipped ${resolved} ${found_by_case})
list(REMOVE_DUPLICATES shipped)
list(SORT shipped)
foreach(dll IN LISTS shipped)
    get_filename_component(name "${dll}" NAME)
    message(STATUS "Shipping ${name}")
    file(INSTALL "${dll}" DESTINATION "${CMAKE_INSTALL_PREFIX}")
    # Debian's MinGW runtime keeps its debugging symbols (libstdc++ is 23 MB with them).
    if(CMAKE_INSTALL_DO_STRIP AND STRIP)
        execute_process(COMMAND "${STRIP}" --strip-unneeded
                                "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${name}"
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
cmake_policy(POP)
