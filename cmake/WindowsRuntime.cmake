# SPDX-License-Identifier: GPL-3.0-or-later
# What a Windows program needs beside it to run on a machine with nothing else installed: the
# Qt plugins it loads at run time, and every DLL that it and those plugins import, found from
# their own import tables at install time. A DLL that is neither found in Qt's or the
# compiler's folders nor one of Windows' own fails the install.

include_guard(GLOBAL)

# Windows' own DLLs, which are never shipped: the system folder of the machine, or of the
# wine prefix in a cross build.
if(CMAKE_HOST_WIN32)
    file(TO_CMAKE_PATH "$ENV{SystemRoot}/System32" tarnwick_system_default)
else()
    set(tarnwick_system_default "")
endif()
set(TARNWICK_WINDOWS_SYSTEM_DIR "${tarnwick_system_default}"
    CACHE PATH "Folder of Windows' own DLLs (a wine prefix's drive_c/windows/system32 in a cross build)")

# Where the DLLs a program imports may come from: Qt's bin folder and the compiler's library
# folders (MinGW's C++ runtime, threads and stack protector).
function(tarnwick_windows_dll_folders var)
    get_target_property(qt_core Qt5::Core IMPORTED_LOCATION_RELEASE)
    if(NOT qt_core)
        get_target_property(qt_core Qt5::Core IMPORTED_LOCATION)
    endif()
    get_filename_component(qt_bin "${qt_core}" DIRECTORY)
    set(folders "${qt_bin}")
    if(NOT MSVC)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-search-dirs
                        OUTPUT_VARIABLE search_dirs COMMAND_ERROR_IS_FATAL ANY)
        string(REGEX MATCH "libraries: =([^\n]*)" _ "${search_dirs}")
        string(REPLACE ":" ";" library_dirs "${CMAKE_MATCH_1}")
        foreach(dir IN LISTS library_dirs)
            get_filename_component(dir "${dir}" REALPATH)
            if(IS_DIRECTORY "${dir}")
                list(APPEND folders "${dir}")
            endif()
        endforeach()
        list(REMOVE_DUPLICATES folders)
    endif()
    set(${var} "${folders}" PARENT_SCOPE)
endfunction()

function(tarnwick_install_windows_runtime)
    if(NOT TARNWICK_WINDOWS_SYSTEM_DIR OR NOT IS_DIRECTORY "${TARNWICK_WINDOWS_SYSTEM_DIR}")
        message(FATAL_ERROR "TARNWICK_WINDOWS_SYSTEM_DIR must name the folder of Windows' own "
                            "DLLs: \"${TARNWICK_WINDOWS_SYSTEM_DIR}\"")
    endif()

    # The platform plugin, the ICO reader for the window icon, and the native style.
    set(plugins "")
    foreach(plugin platforms=Qt5::QWindowsIntegrationPlugin imageformats=Qt5::QICOPlugin
                   styles=Qt5::QWindowsVistaStylePlugin)
        string(REPLACE "=" ";" plugin "${plugin}")
        list(GET plugin 0 folder)
        list(GET plugin 1 target)
        if(NOT TARGET ${target})
            message(FATAL_ERROR "This Qt has no ${target}")
        endif()
        install(FILES $<TARGET_FILE:${target}> DESTINATION ${folder})
        list(APPEND plugins "$<TARGET_FILE:${target}>")
    endforeach()

    tarnwick_windows_dll_folders(folders)
    if(MSVC)
        set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION .)
        include(InstallRequiredSystemLibraries)
    endif()

    set(programs "")
    foreach(target IN LISTS ARGN)
        list(APPEND programs "$<TARGET_FILE:${target}>")
    endforeach()
    install(CODE "
        set(PROGRAMS \"${programs}\")
        set(PLUGINS \"${plugins}\")
        set(FOLDERS \"${folders}\")
        set(SYSTEM_DIR \"${TARNWICK_WINDOWS_SYSTEM_DIR}\")
        set(OBJDUMP \"${CMAKE_OBJDUMP}\")
        set(STRIP \"${CMAKE_STRIP}\")
        include(\"${PROJECT_SOURCE_DIR}/cmake/InstallRuntimeDlls.cmake\")")
endfunction()
