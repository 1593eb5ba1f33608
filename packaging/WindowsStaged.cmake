# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the files it is about to pack, for each Windows download: signs the programs
# when a certificate is given, then gives every file the same time, so that two packagings of
# one build give the same bytes.
include(${CMAKE_CURRENT_LIST_DIR}/WindowsSigning.cmake)
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
if(NOT IS_DIRECTORY "${staged}")
    message(FATAL_ERROR "No staging folder \"${staged}\"")
endif()
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${staged}/*.exe" "${staged}/*.com")
foreach(program IN LISTS programs)
    get_filename_component(name "${program}" NAME)
    if(name MATCHES "^tarnwick")
        tarnwick_sign("${program}")
    endif()
endforeach()
find_program(TOUCH touch)
if(TOUCH)
    file(GLOB_RECURSE staged_files LIST_DIRECTORIES true "${staged}/*")
    execute_process(COMMAND ${TOUCH} -h -d "@${CPACK_TARNWICK_EPOCH}" ${staged_files} "${staged}"
                    COMMAND_ERROR_IS_FATAL ANY)
endif()
