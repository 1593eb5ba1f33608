# SPDX-License-Identifier: GPL-3.0-or-later
# tarnwick_sign(FILE): signs a Windows executable in place with Authenticode, through
# osslsigncode, when the build was given a code-signing certificate and its key
# (TARNWICK_SIGN_CERT and TARNWICK_SIGN_KEY); timestamped when TARNWICK_SIGN_TIMESTAMP_URL is
# set too. Without a timestamp the signing time is the build's fixed time, so a signed
# download stays reproducible. Nothing is done when no certificate was given.
# Run as a script (cmake -P) with TARNWICK_SIGN_FILE set, it signs that one file: makensis
# calls it so on the uninstaller it writes.
function(tarnwick_sign file)
    if(NOT CPACK_TARNWICK_SIGN_CERT)
        return()
    endif()
    find_program(OSSLSIGNCODE osslsigncode REQUIRED)
    set(options -certs "${CPACK_TARNWICK_SIGN_CERT}" -key "${CPACK_TARNWICK_SIGN_KEY}"
                -h sha256 -n "Tarnwick" -i "${CPACK_PACKAGE_HOMEPAGE_URL}")
    if(CPACK_TARNWICK_SIGN_TIMESTAMP_URL)
        list(APPEND options -ts "${CPACK_TARNWICK_SIGN_TIMESTAMP_URL}")
    else()
        list(APPEND options -time "${CPACK_TARNWICK_EPOCH}")
    endif()
    execute_process(COMMAND ${OSSLSIGNCODE} sign ${options} -in "${file}" -out "${file}.signed"
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME "${file}.signed" "${file}")
    message(STATUS "Signed ${file}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED TARNWICK_SIGN_FILE)
    tarnwick_sign("${TARNWICK_SIGN_FILE}")
endif()
