# SPDX-License-Identifier: GPL-3.0-or-later
# Adds an entry of the kind Debian's own tools add (CASE: binnmu, revision, epoch, or
# upstream, a new upstream version) on top of a copy of debian/changelog, and runs the
# configure's check on the copy; the package's version is printed when it passes.
#   cmake -DCHANGELOG=... -DVERSION=... -DDATE=... -DCOPY=... -DCASE=... -P check-changelog.cmake
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseNotes.cmake)
file(READ ${CHANGELOG} original)
set(trailer " -- A Builder <builder@example.org>  Mon, 01 Mar 2027 10:00:00 +0000")
if(CASE STREQUAL "binnmu")
    # As dch --bin-nmu writes it.
    set(header "tarnwick (${VERSION}-1+b1) unstable; urgency=medium, binary-only=yes")
    set(body "  * Binary-only non-maintainer upload for amd64; no source changes.\n  * Rebuild against new Qt.")
elseif(CASE STREQUAL "revision")
    set(header "tarnwick (${VERSION}-2) unstable; urgency=medium")
    set(body "  * Packaging fix.")
elseif(CASE STREQUAL "epoch")
    set(header "tarnwick (1:${VERSION}-3) unstable; urgency=medium")
    set(body "  * Version with an epoch.")
elseif(CASE STREQUAL "upstream")
    set(header "tarnwick (${VERSION}.1-1) unstable; urgency=medium")
    set(body "  * A new upstream version that CHANGELOG.md does not have.")
else()
    message(FATAL_ERROR "unknown CASE ${CASE}")
endif()
file(WRITE ${COPY} "${header}\n\n${body}\n\n${trailer}\n\n${original}")
tarnwick_check_debian_changelog(${COPY} ${VERSION} ${DATE})
message(STATUS "package version ${TARNWICK_DEBIAN_VERSION}")
