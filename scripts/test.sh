#!/usr/bin/env bash
# Builds the editor and runs every test headless.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure --timeout 300
