#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders a manual page as man shows it on a terminal of 80 columns and checks that man has
# no warning, that no line is wider, and that each SECTION given is a section of its own.
#   check-man.sh PAGE SECTION...
set -euo pipefail
page=$1
shift
if ! command -v man >/dev/null; then
    echo "FAIL: man is missing: install man-db (scripts/test.sh does)" >&2
    exit 1
fi
export LC_ALL=C.UTF-8 MANWIDTH=80
warnings=$(man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || { printf 'FAIL: man warns about %s:\n%s\n' "$page" "$warnings" >&2; exit 1; }
text=$(man -l "$page" 2>/dev/null)
status=0
width=$(wc -L <<<"$text")
if ((width > 80)); then
    echo "FAIL: $page has lines of $width columns:" >&2
    while IFS= read -r line; do
        (($(printf '%s' "$line" | wc -L) <= 80)) || echo "$line" >&2
    done <<<"$text"
    status=1
fi
for section in "$@"; do
    grep -qx "$section" <<<"$text" || { echo "FAIL: no section $section" >&2; status=1; }
done
exit $status
