# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on each Windows download it made: the ZIP is written again with its entries in
# name order, each with the one time and the same mode, which CPack's own ZIP does not do; the
# installer is signed when a certificate is given.
include(${CMAKE_CURRENT_LIST_DIR}/WindowsSigning.cmake)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.zip$")
        find_program(PYTHON3 python3 REQUIRED)
        execute_process(COMMAND ${PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/reproducible.py zip
                                "${package}" "${CPACK_TARNWICK_EPOCH}"
                        COMMAND_ERROR_IS_FATAL ANY)
    elseif(package MATCHES "\\.exe$")
        tarnwick_sign("${package}")
    endif()
endforeach()
