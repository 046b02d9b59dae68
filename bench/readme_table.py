#!/usr/bin/env python3
"""Rewrites the performance table (docs/performance.md) from the kept benchmark runs.

Usage: readme_table.py HISTORY_JSONL DOCUMENT [RUNS]

Takes the last RUNS (default 3) runs that scripts/bench appended to HISTORY_JSONL and replaces the
lines between the document's "<!-- performance table -->" and "<!-- end performance table -->" with
one row per figure: the medians of the last run, every run's ratio and verdict, and the machine's
core count and load beside it.
"""
import json
import sys

import report

DESCRIPTIONS = {
    "process_image": ("whole ProcessImage, defaults, photo-like 355 × 265",
                      "OpenCV blur + LUT + filter2D + threshold"),
    "pass_smoothing": ("smoothing pass alone", "memcpy of its bytes"),
    "pass_posterisation": ("posterisation pass alone", "memcpy of its bytes"),
    "pass_filter": ("filter and threshold pass alone", "memcpy of its bytes"),
    "pass_filter_opencv": ("filter and threshold pass alone, beside a library", "OpenCV filter2D + threshold, same picture"),
    "filter_dense": ("filter, dense 25-weight kernel", "default kernel"),
    "filter_checked": ("filter, weights that force the checked path", "default kernel"),
    "gif_outline": ("outline GIF: reduction + LZW", "giflib EGifPutLine of the same indices"),
    "gif_small": ("256-colour small picture GIF", "giflib"),
    "add_picture": ("AddPictureToGame, both files", "—"),
    "add_picture_cpu": ("AddPictureToGame's computing: both GIFs reduced and encoded in memory", "—"),
    "add_picture_io": ("AddPictureToGame's disk part: two files written and flushed", "—"),
    "click": ("one \"Processing...\" click (real window, offscreen)", "ProcessImage alone"),
    "startup": ("start of the program to the main window shown", "—"),
    "process_small": ("edgewise-pair as a process, 355 × 265 bitmap, pairs to /dev/shm", "QtCore hello-world"),
    "process_small_on_disk": ("the same, pairs to disk (three flushes)", "QtCore hello-world"),
    "process_4000x3000_cut": ("edgewise-pair as a process, 4000 × 3000 bitmap, cut",
                              "Pillow open + crop as a process"),
    "process_4000x3000_stretch": ("edgewise-pair as a process, 4000 × 3000 bitmap, stretched",
                                  "Pillow open + crop as a process"),
    "process_8000x8000_cut": ("edgewise-pair as a process, 8000 × 8000 bitmap, cut",
                              "Pillow open + crop as a process"),
    "process_8000x8000_stretch": ("edgewise-pair as a process, 8000 × 8000 bitmap, stretched",
                                  "Pillow open + crop as a process"),
    "load_4000x3000_cut": ("loading a 4000 × 3000 24-bit bitmap, cut", "Qt decoding it whole"),
    "load_4000x3000_stretch": ("loading a 4000 × 3000 24-bit bitmap, stretched", "Qt decoding it whole"),
    "load_8000x8000_cut": ("loading an 8000 × 8000 24-bit bitmap, cut", "Qt decoding it whole"),
    "load_8000x8000_stretch": ("loading an 8000 × 8000 24-bit bitmap, stretched", "Qt decoding it whole"),
    "clean_lines": ("whole ProcessImage, clean lines, photo-like 355 × 265", "ProcessImage, filter pipeline"),
    "clean_lines_2_threads": ("clean-lines page on 2 threads", "on 1 thread"),
    "clean_lines_4_threads": ("clean-lines page on 4 threads", "on 1 thread"),
    "load_jpeg_4000x3000_fit": ("loading a 4000 × 3000 JPEG, fit (decoded at 1/4, then averaged)",
                                "Qt decoding it whole"),
    "load_jpeg_4000x3000_fill": ("loading a 4000 × 3000 JPEG, fill (decoded at 1/4, then averaged)",
                                 "Qt decoding it whole"),
}

GOALS = {name: goal for name, _ours, _peer, goal in report.ROWS}


def load_runs(path, count):
    with open(path, encoding="utf-8") as handle:
        runs = [json.loads(text) for text in handle if text.strip()]
    return runs[-count:]


def us(value):
    if value is None:
        return "—"
    return f"{value / 1000:.2f} ms" if value >= 1000 else f"{value:.0f} µs"


def goal_text(goal):
    if goal is None:
        return "reported"
    kind, limit = goal
    return f"≤ {limit:g}" if kind == "ratio" else f"≤ {us(limit)}"


def table(runs):
    last = runs[-1]
    loads = " / ".join(f"{run['load'][0]:.1f}" for run in runs)
    lines = [
        f"Latest figures: {len(runs)} run{'s' if len(runs) != 1 else ''} of `scripts/bench` on {last['cores']} × {last['cpu']}, "
        f"load average at the end of each run {loads}; ratios are medians of per-pair ratios, one per run.",
        "",
        "| figure | ours | peer in the same run | ratio per run | goal | verdict per run |",
        "|---|---|---|---|---|---|",
    ]
    for name, (what, peer_what) in DESCRIPTIONS.items():
        figures = [run["figures"].get(name) for run in runs]
        if not figures[-1] or figures[-1]["ours"] is None:
            continue
        ratios = " / ".join("—" if not f or f["ratio"] is None else f"{f['ratio']:.2f}" for f in figures)
        verdicts = " / ".join("—" if not f else f["verdict"] for f in figures)
        peer = peer_what if figures[-1]["peer"] is None else f"{peer_what}, {us(figures[-1]['peer'])}"
        lines.append(f"| {what} | {us(figures[-1]['ours'])} | {peer} | {ratios} | "
                     f"{goal_text(GOALS.get(name))} | {verdicts} |")
    return lines


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    runs = load_runs(argv[1], int(argv[3]) if len(argv) > 3 else 3)
    if not runs:
        print("no runs kept yet: run scripts/bench", file=sys.stderr)
        return 1
    with open(argv[2], encoding="utf-8") as handle:
        text = handle.read().split("\n")
    start = text.index("<!-- performance table -->")
    end = text.index("<!-- end performance table -->")
    text[start + 1 : end] = table(runs)
    with open(argv[2], "w", encoding="utf-8") as handle:
        handle.write("\n".join(text))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
