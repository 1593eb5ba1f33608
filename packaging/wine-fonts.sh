#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives the wine prefix $1 Windows' dialog font. Debian ships wine's Tahoma in fonts-wine,
# which a new prefix does not list; without it Qt's "MS Shell Dlg 2" falls back to whatever
# font comes first, of another width, and the fixed-size windows no longer fit their texts.
set -euo pipefail
fonts=$1/drive_c/windows/Fonts
for font in /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf; do
    if [ -f "$font" ] && [ ! -f "$fonts/$(basename "$font")" ]; then
        cp "$font" "$fonts/"
    fi
done
