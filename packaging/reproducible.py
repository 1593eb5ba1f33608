#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a ZIP again so that the same files always give the same bytes: entries in name
order, each with the time EPOCH and the mode of a plain file or folder.
Usage: reproducible.py zip FILE EPOCH"""
import sys
import time
import zipfile


def repack_zip(path, epoch):
    # ZIP times have no zone and start in 1980.
    stamp = time.gmtime(max(epoch, 315532800))[:6]
    with zipfile.ZipFile(path) as old:
        entries = [(info.filename, old.read(info)) for info in old.infolist()]
    with zipfile.ZipFile(path, "w") as new:
        for name, data in sorted(entries):
            info = zipfile.ZipInfo(name, stamp)
            folder = name.endswith("/")
            info.external_attr = ((0o40755 if folder else 0o100644) << 16) | (0x10 if folder else 0)
            info.create_system = 3
            info.compress_type = zipfile.ZIP_STORED if folder else zipfile.ZIP_DEFLATED
            new.writestr(info, data, compresslevel=9)


if __name__ == "__main__":
    what, file, seconds = sys.argv[1], sys.argv[2], int(sys.argv[3])
    if what != "zip":
        sys.exit(f"unknown kind {what}")
    repack_zip(file, seconds)
