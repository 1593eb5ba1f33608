#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A program's --help as help2man is to read it: each heading of its own ("Exit status:") marked
# as a section of the manual page ("*Exit status*"), where help2man would nest it under
# OPTIONS. Any other option's output passes unchanged.
#   help-sections.sh PROGRAM OPTION
set -euo pipefail
if [ "$2" != --help ]; then
    exec "$1" "$2"
fi
"$1" --help | sed -E 's/^([A-Z][A-Za-z ]*[a-zA-Z]):$/*\1*/'
