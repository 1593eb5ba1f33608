#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what a Windows shortcut (.lnk) starts, one line each: the program, its arguments
and the folder it starts in, as the shell reads them from the file."""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, IS_UNICODE = 0x1, 0x2, 0x80
# The strings that follow, in the order the format stores them.
STRINGS = [(0x4, "name"), (0x8, "relative"), (0x10, "folder"), (0x20, "arguments"),
           (0x40, "icon")]


def c_string(data, at):
    return data[at:data.index(b"\0", at)].decode("mbcs" if sys.platform == "win32" else "latin-1")


def wide_string(data, at):
    end = at
    while data[end:end + 2] != b"\0\0":
        end += 2
    return data[at:end].decode("utf-16-le")


def read(path):
    data = open(path, "rb").read()
    if len(data) < 0x4C or struct.unpack_from("<I", data, 0)[0] != 0x4C:
        raise SystemExit(f"{path}: not a shortcut")
    flags = struct.unpack_from("<I", data, 0x14)[0]
    at = 0x4C
    if flags & HAS_ID_LIST:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = ""
    if flags & HAS_LINK_INFO:
        size, header, _, _, base, _, suffix = struct.unpack_from("<7I", data, at)
        if header >= 0x24:
            base_wide, suffix_wide = struct.unpack_from("<2I", data, at + 28)
            target = wide_string(data, at + base_wide) + wide_string(data, at + suffix_wide)
        elif base:
            target = c_string(data, at + base) + c_string(data, at + suffix)
        at += size
    found = {}
    for flag, name in STRINGS:
        if flags & flag:
            count = struct.unpack_from("<H", data, at)[0]
            at += 2
            width = 2 if flags & IS_UNICODE else 1
            raw = data[at:at + count * width]
            # Some writers count the string's final NUL.
            found[name] = raw.decode("utf-16-le" if width == 2 else "latin-1").rstrip("\0")
            at += count * width
    return target, found.get("arguments", ""), found.get("folder", "")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        raise SystemExit("usage: shortcut.py FILE.lnk")
    print("\n".join(read(sys.argv[1])))
