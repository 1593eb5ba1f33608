#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Races tarnwick-cli's reads against another program that rewrites the save in place, in
64 KiB pieces and without the lock (as dd conv=notrunc bs=64k does), one version and then
the other, and counts the answers: one version, refused, or torn (a mix of the two).

    bench/race_readers.py build/cli/tarnwick-cli FOLDER [--runs 2000] [--pause-ms 1]
                          [--rest-ms 100] [--command show|set] [--jobs 3]

FOLDER is where the save is raced (a folder on the disk, or in /dev/shm for tmpfs).
"""
import argparse
import concurrent.futures
import hashlib
import multiprocessing
import os
import random
import subprocess
import sys
import tempfile
import time

SIZE = 5982968
PIECE = 65536


def rewrite(path, versions, pause, rest, stop, stalls):
    fd = os.open(path, os.O_WRONLY)
    v = 0
    while not stop.is_set():
        data = versions[v]
        last = None
        for at in range(0, SIZE, PIECE):
            os.pwrite(fd, data[at:at + PIECE], at)
            # A stop midway longer than a read waits for quiet (a busy machine can make one).
            now = time.monotonic()
            if last is not None and now - last > 0.25:
                stalls.value += 1
            last = now
            if pause:
                time.sleep(pause)
        if rest:
            time.sleep(rest)
        v ^= 1
    os.close(fd)


def answer(cli, command, path, out):
    if command == "show":
        run = subprocess.run([cli, "show", "--json", path], capture_output=True)
        return run.returncode, run.stdout, run.stderr
    run = subprocess.run([cli, "set", path, "--out", out, "Gold=51"], capture_output=True)
    if run.returncode != 0:
        return run.returncode, b"", run.stderr
    with open(out, "rb") as saved:
        return 0, hashlib.sha256(saved.read()).digest(), run.stderr


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("folder")
    parser.add_argument("--runs", type=int, default=2000)
    parser.add_argument("--pause-ms", type=float, default=0)
    parser.add_argument("--rest-ms", type=float, default=0)
    parser.add_argument("--command", choices=["show", "set"], default="show")
    parser.add_argument("--jobs", type=int, default=3)
    arguments = parser.parse_args()

    folder = tempfile.mkdtemp(dir=arguments.folder)
    print("racing in", folder, flush=True)
    path = os.path.join(folder, "system_data.bin")
    rng = random.Random(7)
    first = bytes(rng.getrandbits(8) for _ in range(SIZE))
    versions = [first, bytes(b ^ 0xFF for b in first)]
    expected = []
    for v in versions:
        with open(path, "wb") as f:
            f.write(v)
        time.sleep(0.1)
        status, got, err = answer(arguments.cli, arguments.command, path,
                                  os.path.join(folder, "expected.bin"))
        if status != 0:
            sys.exit("the quiet file was not read: " + err.decode())
        expected.append(got)

    stop = multiprocessing.Event()
    stalls = multiprocessing.Value("i", 0)
    writer = multiprocessing.Process(
        target=rewrite,
        args=(path, versions, arguments.pause_ms / 1000, arguments.rest_ms / 1000, stop, stalls))
    writer.start()
    counts = {"one version": 0, "refused": 0, "torn": 0, "other failure": 0}
    started = time.monotonic()

    def one(i):
        return answer(arguments.cli, arguments.command, path,
                      os.path.join(folder, "out%d.bin" % i))

    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        for status, got, err in pool.map(one, range(arguments.runs)):
            if status == 0:
                counts["one version" if got in expected else "torn"] += 1
                if got not in expected:
                    with open(os.path.join(folder, "torn%d" % counts["torn"]), "wb") as kept:
                        kept.write(got)
            elif b"The file changed while it was read." in err:
                counts["refused"] += 1
            else:
                counts["other failure"] += 1
                print(err.decode(), file=sys.stderr)
    stop.set()
    writer.join()
    elapsed = time.monotonic() - started
    print("%s, %d runs, pause %g ms, rest %g ms, in %s: %s (%.0f s; the writer stopped for "
          "more than 250 ms midway %d times)" % (
              arguments.command, arguments.runs, arguments.pause_ms, arguments.rest_ms,
              arguments.folder, ", ".join("%s %d" % item for item in counts.items()), elapsed,
              stalls.value))
    return 1 if counts["torn"] else 0


if __name__ == "__main__":
    sys.exit(main())
