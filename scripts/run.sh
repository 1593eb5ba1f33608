#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the editor and starts it with the arguments given, from the folder it was called
# in, so that a relative FILE names the file the user means. Setting up reports on standard
# error: standard output is the program's alone.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh" >&2
exec "$root/build/app/tarnwick" "$@"
