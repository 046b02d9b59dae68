#!/usr/bin/python3
"""Adding N photos to a game: one `edgewise-pair --add GAME PICTURE...` on all cores beside N single
`edgewise-pair PICTURE --add GAME` processes run one after another.

    add_many.py TOOL LARGE_BMP GAME_FOLDER [--photos N] [--runs R] [--options "..."]

LARGE_BMP is the benchmark's 4000 x 3000 bitmap (bench/edgewise_large_bitmaps). The N photos are
4000 x 3000 JPEGs (quality 90) cut from it at N offsets, mirrored and shifted in colour, with grain, so
that no two decode alike. GAME_FOLDER (the staged demo game) is copied afresh for every timed add; each
round times both ways, in turn, and the two games are compared byte for byte. Prints the medians and
their ratio, and pages per second per core of the batch.
"""
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from PIL import Image, ImageChops


def argument(argv, name, default):
    return argv[argv.index(name) + 1] if name in argv else default


def make_photos(large, folder, count):
    rng = random.Random(1)  # the same photos in every run
    photos = []
    with Image.open(large) as source:
        base = source.convert("RGB")
    width, height = base.size
    grain_source = Image.effect_noise((width, height), 24).convert("RGB")
    for k in range(count):
        dx, dy = rng.randrange(0, 400), rng.randrange(0, 300)
        photo = ImageChops.offset(base, dx, dy)
        if k % 2:
            photo = photo.transpose(Image.Transpose.FLIP_LEFT_RIGHT)
        tint = Image.new("RGB", (width, height), (rng.randrange(0, 40), rng.randrange(0, 40), rng.randrange(0, 40)))
        photo = ImageChops.add(photo, tint)
        photo = Image.blend(photo, ImageChops.offset(grain_source, k * 7, k * 3), 0.08)
        path = os.path.join(folder, f"photo{k:03d}.jpg")
        photo.save(path, quality=90)
        photos.append(path)
    return photos


def fresh_game(staged, folder, name):
    game = os.path.join(folder, name)
    shutil.rmtree(game, ignore_errors=True)
    shutil.copytree(staged, game)
    return game


def run(arguments):
    start = time.perf_counter()
    done = subprocess.run(arguments, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    if done.returncode != 0:
        sys.exit(f"{' '.join(arguments[:3])}... failed: {done.stderr.decode(errors='replace')}")
    return time.perf_counter() - start


def images_of(game):
    folder = os.path.join(game, "images")
    files = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            files[name] = f.read()
    return files


def main(argv):
    tool, large, staged = argv[1:4]
    count = int(argument(argv, "--photos", "100"))
    runs = int(argument(argv, "--runs", "3"))
    options = argument(argv, "--options", "").split()
    cores = len(os.sched_getaffinity(0))
    with tempfile.TemporaryDirectory() as folder:
        photos = make_photos(large, folder, count)
        batch_times, single_times = [], []
        for _ in range(runs):
            batch_game = fresh_game(staged, folder, "batch")
            batch_times.append(run([tool] + options + ["--add", batch_game] + photos))
            single_game = fresh_game(staged, folder, "singles")
            elapsed = 0.0
            for photo in photos:
                elapsed += run([tool] + options + [photo, "--add", single_game])
            single_times.append(elapsed)
            if images_of(batch_game) != images_of(single_game):
                sys.exit("the batch's pairs are not the single adds' pairs")
        batch, single = statistics.median(batch_times), statistics.median(single_times)
        label = " ".join(options) or "built-in values"
        print(f"add_many ({label}), {count} photos 4000 x 3000 JPEG, {cores} cores, medians of {runs}:")
        print(f"  one --add with {count} pictures: {batch * 1000:.0f} ms "
              f"({count / batch / cores:.2f} pages per second per core)")
        print(f"  {count} single --add processes one after another: {single * 1000:.0f} ms")
        print(f"  ratio: {batch / single:.3f} (same bytes: yes)")


if __name__ == "__main__":
    main(sys.argv)
