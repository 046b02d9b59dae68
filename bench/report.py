#!/usr/bin/env python3
"""Turns the benchmark results into one target line per figure.

Usage: report.py BENCH_JSON [STARTUP_JSON]

BENCH_JSON is Google Benchmark's --benchmark_out file; STARTUP_JSON holds {"startup_us": [...]},
the wall times of whole start-up runs. Each line reads
    target NAME: ours X us, peer Y us, ratio R (goal <= G) met|missed
Figures without a peer print "peer -" and compare the absolute time with the goal; figures without
a goal print "(goal -) reported".
"""
import json
import statistics
import sys

# name, our benchmark, peer benchmark (or None), goal: ("ratio", r) / ("us", t) / None
ROWS = [
    ("process_image", "process_image/ours", "process_image/opencv/threads:1", ("ratio", 1.0)),
    ("pass_smoothing", "pass_smoothing/ours", "pass_smoothing/memcpy", None),
    ("pass_posterisation", "pass_posterisation/ours", "pass_posterisation/memcpy", None),
    ("pass_filter", "pass_filter/ours", "pass_filter/memcpy", None),
    ("filter_dense", "filter_dense/ours", "pass_filter/ours", None),
    ("filter_checked", "filter_checked/ours", "pass_filter/ours", None),
    ("gif_outline", "gif_outline/ours", "gif_outline/giflib", ("ratio", 1.0)),
    ("gif_small", "gif_small/ours", "gif_small/giflib", ("ratio", 1.0)),
    ("add_picture", "add_picture/ours/real_time", None, ("us", 3000.0)),
    ("click", "click/ours/real_time", "click/process_image/real_time", ("us", 15000.0)),
    ("startup", "startup", None, ("us", 300000.0)),
    ("tidy_areas", "page_tidy_areas/ours/min_patch:40", None, ("us", 2000.0)),
    ("line_width_3", "page_line_width_3/ours", None, None),
    ("seal_corners", "page_seal_corners/ours", None, None),
    ("photo_preset", "page_photo_preset/ours", "process_image/ours", None),
    ("preview_redraw", "page_preview_redraw/ours/real_time", None, ("us", 50000.0)),
]

UNIT_TO_US = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def load_benchmarks(path):
    """Median wall time in microseconds of every benchmark, by name."""
    with open(path, encoding="utf-8") as handle:
        data = json.load(handle)
    samples = {}
    medians = {}
    for run in data.get("benchmarks", []):
        if run.get("error_occurred"):
            continue
        name = run.get("run_name", run["name"])
        time_us = run["real_time"] * UNIT_TO_US[run.get("time_unit", "ns")]
        if run.get("run_type") == "aggregate":
            if run.get("aggregate_name") == "median":
                medians[name] = time_us
        else:
            samples.setdefault(name, []).append(time_us)
    figures = {name: statistics.median(times) for name, times in samples.items()}
    figures.update(medians)
    return figures


def load_startup(path):
    with open(path, encoding="utf-8") as handle:
        times = json.load(handle).get("startup_us", [])
    return {"startup": statistics.median(times)} if times else {}


def line(name, ours, peer, goal):
    ratio = ours / peer if ours is not None and peer else None
    ratio_text = "-" if ratio is None else f"{ratio:.2f}"
    if goal is None:
        verdict, goal_text = "reported", "(goal -)"
    else:
        kind, limit = goal
        goal_text = f"(goal <= {limit:g})" if kind == "ratio" else f"(goal <= {limit:g} us)"
        value = ratio if kind == "ratio" else ours
        verdict = "met" if value is not None and value <= limit else "missed"
    ours_text = "-" if ours is None else f"{ours:.1f} us"
    peer_text = "-" if peer is None else f"{peer:.1f} us"
    return f"target {name}: ours {ours_text}, peer {peer_text}, ratio {ratio_text} {goal_text} {verdict}"


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    figures = load_benchmarks(argv[1])
    if len(argv) > 2:
        figures.update(load_startup(argv[2]))
    lines = []
    for name, ours_name, peer_name, goal in ROWS:
        ours = figures.get(ours_name)
        peer = figures.get(peer_name) if peer_name else None
        if ours is None or (peer_name and peer is None):
            print(f"note: {name} not measured ({ours_name if ours is None else peer_name} missing)")
        lines.append(line(name, ours, peer, goal))
    print("\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
