#!/usr/bin/python3
"""The whole job as a process: the pair tool timed from exec to exit beside its floor and its peer.

    processes.py BUILD_DIR FOLDER OUT_JSON [--runs N] [--game GAME_FOLDER]

FOLDER holds 4000x3000.bmp and 8000x8000.bmp (bench/edgewise_large_bitmaps). Each round runs, in
turn: the pair tool on a 355 x 265 24-bit bitmap and the QtCore hello-world (its floor), and the
same pair written to disk rather than to /dev/shm (where the timed pairs go when it exists); for each
large bitmap the pair tool cut and stretched and Pillow's crop of the same file (bench/crop_large.py)
as a process. Wall times in microseconds go to OUT_JSON as {"samples": {name: [...]}}, one entry per
round, so that report.py pairs round i of ours with round i of its peer. Also printed: the peak
memory of each large load, whether any image-format plugin was opened to read a bitmap, and the
flushes of one --add to a copy of GAME_FOLDER (the staged demo game).
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
LARGE = ("4000x3000", "8000x8000")


def wall_us(arguments):
    start = time.perf_counter_ns()
    done = subprocess.run(arguments, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    elapsed = (time.perf_counter_ns() - start) / 1000.0
    if done.returncode != 0:
        sys.exit(f"{arguments[0]} failed: {done.stderr.decode(errors='replace')}")
    return elapsed


def peak_kb(arguments, folder):
    report = os.path.join(folder, "peak.txt")
    subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report] + arguments, stdout=subprocess.DEVNULL, check=True)
    with open(report, encoding="utf-8") as text:
        return int(text.read().split()[-1])


def opened_plugins(arguments):
    """The image-format plugins the process opens, from strace (or Qt's own plugin log)."""
    try:
        done = subprocess.run(["strace", "-f", "-e", "trace=openat,open"] + arguments, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, check=True)
        log = done.stderr.decode(errors="replace")
    except (OSError, subprocess.CalledProcessError):
        done = subprocess.run(arguments, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                              env={**os.environ, "QT_DEBUG_PLUGINS": "1"})
        log = done.stderr.decode(errors="replace")
    return sorted(set(re.findall(r"imageformats/(lib\w+\.so)", log)))


def flushes_of_add(tool, picture, staged, folder):
    """fsync and fdatasync calls of one --add into a copy of a game folder."""
    game = os.path.join(folder, "game")
    shutil.copytree(staged, game)
    done = subprocess.run(["strace", "-f", "-c", "-e", "trace=fsync,fdatasync,sync,syncfs,msync", tool, picture,
                           "--add", game], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    counts = {}
    for text in done.stderr.decode(errors="replace").splitlines():
        fields = text.split()
        if len(fields) >= 5 and fields[-1] in ("fsync", "fdatasync", "sync", "syncfs", "msync"):
            counts[fields[-1]] = int(fields[3])
    return counts


def main(argv):
    build, folder, out = argv[1:4]
    runs = int(argv[argv.index("--runs") + 1]) if "--runs" in argv else 15
    tool = os.path.join(build, "tools", "edgewise-pair")
    hello = os.path.join(build, "bench", "edgewise_hello_core")
    small = os.path.join(folder, "355x265.bmp")
    with Image.open(os.path.join(folder, "4000x3000.bmp")) as picture:
        picture.crop((0, 0, 355, 265)).convert("RGB").save(small)
    # The pairs go to a memory file system where there is one: a flush there returns at once, so
    # the timed figure is the tool's own work and not the disk's queue, which other jobs on a busy
    # machine lengthen; the same job on disk is timed beside it, and the disk's part of an add has
    # figures of its own (add_picture_io, the flushes below).
    on_disk = os.path.join(folder, "pairs")
    os.makedirs(on_disk, exist_ok=True)
    memory = "/dev/shm" if os.access("/dev/shm", os.W_OK) else None
    pairs = tempfile.mkdtemp(prefix="edgewise-pairs-", dir=memory) if memory else on_disk

    jobs = {
        "process_small/ours": [tool, small, pairs, "1"],
        "process_small/floor": [hello],
        "process_small_on_disk/ours": [tool, small, on_disk, "1"],
    }
    for size in LARGE:
        picture = os.path.join(folder, f"{size}.bmp")
        jobs[f"process_{size}_cut/ours"] = [tool, "--loading", "0", picture, pairs, "1"]
        jobs[f"process_{size}_stretch/ours"] = [tool, "--loading", "1", picture, pairs, "1"]
        jobs[f"process_{size}/pillow"] = ["/usr/bin/python3", os.path.join(HERE, "crop_large.py"), picture]

    for arguments in jobs.values():
        wall_us(arguments)  # warms the file cache and the loader
    samples = {name: [] for name in jobs}
    for _ in range(runs):
        for name, arguments in jobs.items():
            samples[name].append(wall_us(arguments))

    peaks = {name: peak_kb(arguments, folder) for name, arguments in jobs.items() if "/ours" in name}
    for name, kb in peaks.items():
        print(f"peak {name}: {kb / 1024:.1f} MB (goal <= 64 MB) {'met' if kb <= 65536 else 'missed'}")
    plugins = opened_plugins(jobs["process_small/ours"])
    print(f"image plugins opened to read a bitmap: {', '.join(plugins) or 'none'} "
          f"(goal none) {'met' if not plugins else 'missed'}")
    flushes = {}
    if "--game" in argv:
        flushes = flushes_of_add(tool, small, argv[argv.index("--game") + 1], folder)
        met = flushes == {"fsync": 3} or flushes == {"fdatasync": 3}
        print(f"flushes of one add: {flushes or 'none'} (goal: one per file, one for the folder) "
              f"{'met' if met else 'missed'}")

    with open(out, "w", encoding="utf-8") as handle:
        json.dump({"samples": samples, "peaks_kb": peaks, "plugins": plugins, "flushes": flushes}, handle)
    if pairs != on_disk:
        shutil.rmtree(pairs)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
