#!/usr/bin/python3
"""A batch of phone photos on every core: Edgewise beside itself on fewer cores, beside single adds,
beside a Pillow script on a process pool and beside libvips; and one photo's page beside djpeg.

    batch_peers.py TOOL LARGE_BMP GAME_FOLDER PHOTO_FOLDER [--photos N] [--cores 1,2,4,8]
                   [--options "..."] [--single-runs R]

The photos are add_many.py's: 4000 x 3000 JPEGs (quality 90) cut from LARGE_BMP, mirrored, tinted
and with grain, written once into PHOTO_FOLDER and reused. Every batch runs under taskset on the
first K cores this process may use. Prints, one line each:

  scaling: one `--add GAME PICTURE...` of all photos on 1, 2, 4, 8 cores, pages per second per core;
  target add_many: that batch on the most cores / N single `--add` processes one after another
      (goal <= 0.2);
  target batch_peers: that batch / the faster of Pillow (a process pool, one process a core: draft,
      fit, an edge filter, both GIFs saved) and libvips (vipsthumbnail of all photos, centre crop,
      GIF) on as many cores (goal <= 0.7);
  target single_page: one photo's page as a process / `djpeg -scale 1/8` of it as a process, the
      median of per-pair ratios of interleaved runs (goal <= 1.5).
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from add_many import argument, fresh_game, make_photos

PAGE = (355, 265)
SMALL = (72, 51)


def pillow_page(path, out_folder):
    from PIL import Image, ImageFilter, ImageOps

    with Image.open(path) as photo:
        photo.draft("RGB", (2 * PAGE[0], 2 * PAGE[1]))
        page = ImageOps.fit(photo.convert("RGB"), PAGE, Image.BOX)
    outline = page.filter(ImageFilter.FIND_EDGES).convert("L").point(lambda v: 0 if v > 24 else 255)
    name = os.path.splitext(os.path.basename(path))[0]
    outline.convert("P").save(os.path.join(out_folder, f"l_{name}.gif"))
    page.resize(SMALL, Image.NEAREST).quantize(256).save(os.path.join(out_folder, f"s_{name}.gif"))


def pillow_batch(photos, out_folder, cores):
    from concurrent.futures import ProcessPoolExecutor

    with ProcessPoolExecutor(max_workers=cores) as pool:
        list(pool.map(pillow_page, photos, [out_folder] * len(photos)))


def timed(arguments, cores=None):
    if cores is not None:
        arguments = ["taskset", "-c", cores] + arguments
    start = time.perf_counter()
    done = subprocess.run(arguments, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    elapsed = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit(f"{' '.join(arguments[:4])}... failed: {done.stderr.decode(errors='replace')[:400]}")
    return elapsed


def core_list(count):
    available = sorted(os.sched_getaffinity(0))
    if count > len(available):
        return None
    return ",".join(str(c) for c in available[:count])


def verdict(ratio, goal):
    return "met" if ratio <= goal else "missed"


def main(argv):
    if len(argv) >= 4 and argv[1] == "--pillow-batch":
        pillow_batch(argv[4:], argv[2], int(argv[3]))
        return 0
    tool, large, staged, photo_folder = argv[1:5]
    count = int(argument(argv, "--photos", "100"))
    counts = [int(c) for c in argument(argv, "--cores", "1,2,4,8").split(",")]
    options = argument(argv, "--options", "--preset photo").split()
    single_runs = int(argument(argv, "--single-runs", "15"))
    os.makedirs(photo_folder, exist_ok=True)
    photos = sorted(os.path.join(photo_folder, f) for f in os.listdir(photo_folder) if f.endswith(".jpg"))
    if len(photos) < count:
        shutil.rmtree(photo_folder)
        os.makedirs(photo_folder)
        photos = make_photos(large, photo_folder, count)
    photos = photos[:count]
    label = " ".join(options) or "built-in values"
    most = max(c for c in counts if core_list(c) is not None)
    with tempfile.TemporaryDirectory() as folder:
        batch = {}
        for cores in counts:
            listed = core_list(cores)
            if listed is None:
                print(f"scaling: {cores} cores not available, skipped")
                continue
            game = fresh_game(staged, folder, f"batch{cores}")
            batch[cores] = timed([tool] + options + ["--add", game] + photos, listed)
            print(f"scaling ({label}): {count} photos on {cores} cores: {batch[cores] * 1000:.0f} ms, "
                  f"{count / batch[cores] / cores:.2f} pages per second per core, "
                  f"speed-up {batch[counts[0]] / batch[cores]:.2f}")
        all_cores = core_list(most)

        single_game = fresh_game(staged, folder, "singles")
        singles = sum(timed([tool] + options + [photo, "--add", single_game], all_cores) for photo in photos)
        ratio = batch[most] / singles
        print(f"target add_many ({label}): batch on {most} cores {batch[most] * 1000:.0f} ms, {count} single adds "
              f"one after another {singles * 1000:.0f} ms, ratio {ratio:.3f} (goal <= 0.2) {verdict(ratio, 0.2)}")

        pillow_out = os.path.join(folder, "pillow")
        os.makedirs(pillow_out)
        pillow = timed([sys.executable, argv[0], "--pillow-batch", pillow_out, str(most)] + photos, all_cores)
        vips_out = os.path.join(folder, "vips")
        os.makedirs(vips_out)
        vips = timed(["vipsthumbnail", "--size", f"{PAGE[0]}x{PAGE[1]}", "--smartcrop", "centre",
                      "-o", os.path.join(vips_out, "%s.gif")] + photos, all_cores)
        faster = min(pillow, vips)
        ratio = batch[most] / faster
        print(f"target batch_peers ({label}): Edgewise {batch[most] * 1000:.0f} ms, Pillow process pool "
              f"{pillow * 1000:.0f} ms, libvips {vips * 1000:.0f} ms on {most} cores, ratio to the faster "
              f"{ratio:.3f} (goal <= 0.7) {verdict(ratio, 0.7)}")

        photo = photos[0]
        out = os.path.join(folder, "single")
        os.makedirs(out)
        ours, djpeg, ratios = [], [], []
        one_core = core_list(1)
        timed(["djpeg", "-scale", "1/8", "-outfile", os.devnull, photo], one_core)  # warm the cache
        for _ in range(single_runs):
            a = timed([tool] + options + [photo, out, "1"], one_core)
            b = timed(["djpeg", "-scale", "1/8", "-outfile", os.devnull, photo], one_core)
            ours.append(a)
            djpeg.append(b)
            ratios.append(a / b)
        ratio = statistics.median(ratios)
        print(f"target single_page ({label}): edgewise-pair {statistics.median(ours) * 1000:.1f} ms, "
              f"djpeg -scale 1/8 {statistics.median(djpeg) * 1000:.1f} ms, one core, median ratio {ratio:.2f} "
              f"(goal <= 1.5) {verdict(ratio, 1.5)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
