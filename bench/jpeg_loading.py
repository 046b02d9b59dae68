#!/usr/bin/python3
"""A large photo as a JPEG loaded with Fit and Fill: the pair tool as a whole process beside Pillow.

    jpeg_loading.py PAIR_TOOL SOURCE.bmp FOLDER [--runs N]

Writes SOURCE.bmp as FOLDER/photo.jpg (Pillow, quality 90), then, interleaved N times each:
edgewise-pair --loading 2|3 on it (wall time and peak resident memory of the child process), and
Pillow's draft() + resize(BOX) to the same page in this process and as a process of its own. Medians
are reported, one target line per mode:

    target load_jpeg_WxH_fit: ours X ms, peak Y MB; Pillow Z ms in process, P ms as a process (goal ...)

With --sizes LARGE_8000.bmp, also photos with grain (quality 90): 4000 x 3000 and 4001 x 3001 with
Fill, whose sides divide by 8 and do not, and an 8000 x 8000 one (64 MP) cut, each the pair tool's
whole process, time and peak memory, medians of N.
"""
import os
import statistics
import sys
import time

from PIL import Image

from processes import peak_kb, wall_us

PAGE = (355, 265)
GOAL_MS = 80.0
GOAL_MB = 100.0


def side(other, length_from, length_to):
    return max(1, (2 * other * length_to + length_from) // (2 * length_from))


def placement(width, height, mode):
    """Scaled size and the crop box on it, as Fit (2) and Fill (3) compute them."""
    pw, ph = PAGE
    wider = width * ph >= height * pw
    if mode == 2:
        sw, sh = (pw, side(height, width, pw)) if wider else (side(width, height, ph), ph)
        return (sw, sh), None
    sw, sh = (side(width, height, ph), ph) if wider else (pw, side(height, width, pw))
    left, top = (sw - pw) // 2, (sh - ph) // 2
    return (sw, sh), (left, top, left + pw, top + ph)


def pillow_once(path, mode):
    with Image.open(path) as picture:
        size, crop = placement(*picture.size, mode)
        picture.draft("RGB", (2 * size[0], 2 * size[1]))
        scaled = picture.convert("RGB").resize(size, Image.BOX)
        page = Image.new("RGB", PAGE, "white")
        if crop:
            page.paste(scaled.crop(crop))
        else:
            page.paste(scaled, ((PAGE[0] - size[0]) // 2, (PAGE[1] - size[1]) // 2))
        return page


def grainy(source, size, path):
    """The picture resized to size, with a fine grain, as a quality-90 JPEG (a real photo's cost)."""
    with Image.open(source) as picture:
        base = picture.convert("RGB").resize(size, Image.BILINEAR)
    grain = Image.effect_noise(size, 24).convert("RGB")
    Image.blend(base, grain, 0.08).save(path, quality=90)
    return path


def sizes(tool, source, large, folder, runs):
    out = os.path.join(folder, "pairs")
    os.makedirs(out, exist_ok=True)
    cases = [("4000x3000_fill", source, (4000, 3000), "3"), ("4001x3001_fill", source, (4001, 3001), "3"),
             ("8000x8000_cut", large, (8000, 8000), "0")]
    for name, picture, size, mode in cases:
        photo = grainy(picture, size, os.path.join(folder, f"{name}.jpg"))
        arguments = [tool, "--loading", mode, photo, out, "1"]
        peak = peak_kb(arguments, folder) / 1024.0
        times = [wall_us(arguments) / 1000.0 for _ in range(runs)]
        megabytes = os.path.getsize(photo) / 1e6
        print(f"jpeg_size {name}: {statistics.median(times):.1f} ms, peak {peak:.1f} MB "
              f"(edgewise-pair, whole process; file {megabytes:.1f} MB)")
        os.remove(photo)


def main(argv):
    if len(argv) >= 3 and argv[1] == "--pillow-once":
        pillow_once(argv[2], int(argv[3]))
        return 0
    tool, source, folder = argv[1:4]
    runs = int(argv[argv.index("--runs") + 1]) if "--runs" in argv else 9
    if "--sizes" in argv:
        sizes(tool, source, argv[argv.index("--sizes") + 1], folder, runs)
    photo = os.path.join(folder, "photo.jpg")
    with Image.open(source) as picture:
        picture.convert("RGB").save(photo, quality=90)
        width, height = picture.size
    for mode, name in ((2, "fit"), (3, "fill")):
        ours, pillow, pillow_process = [], [], []
        out = os.path.join(folder, "pairs")
        os.makedirs(out, exist_ok=True)
        ours_arguments = [tool, "--loading", str(mode), photo, out, "1"]
        peak = peak_kb(ours_arguments, folder) / 1024.0  # also warms the file cache
        for _ in range(runs):
            ours.append(wall_us(ours_arguments) / 1000.0)
            start = time.perf_counter()
            pillow_once(photo, mode)
            pillow.append((time.perf_counter() - start) * 1000.0)
            pillow_process.append(wall_us([sys.executable, argv[0], "--pillow-once", photo, str(mode)]) / 1000.0)
        ours_ms = statistics.median(ours)
        met = "met" if ours_ms <= GOAL_MS and peak <= GOAL_MB else "missed"
        print(f"target load_jpeg_{width}x{height}_{name}: ours {ours_ms:.1f} ms, peak {peak:.1f} MB "
              f"(edgewise-pair, whole process); Pillow draft+BOX {statistics.median(pillow):.1f} ms in process, "
              f"{statistics.median(pillow_process):.1f} ms as a process "
              f"(goal <= {GOAL_MS:.0f} ms, <= {GOAL_MB:.0f} MB) {met}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
