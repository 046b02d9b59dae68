#!/usr/bin/env python3
"""Turns the benchmark results into one target line per figure, and keeps every run's ratios.

Usage: report.py BENCH_JSON [SAMPLES_JSON...] [--history HISTORY_JSONL]

BENCH_JSON is Google Benchmark's --benchmark_out file with every repetition in it; each SAMPLES_JSON
holds {"startup_us": [...]}, the wall times of whole start-up runs, or {"samples": {name: [...]}}. Each line reads
    target NAME: ours X us, peer Y us, ratio R (goal <= G) met|missed
X and Y are medians. R is the median of the per-pair ratios: repetition i of ours over repetition i
of its peer, which ran in the same round of the interleaved run, so a slow moment of the machine
falls on both sides of a pair rather than on one side of the comparison. Figures without a peer
print "peer -" and compare the absolute time with the goal; figures without a goal print
"(goal -) reported". With --history, the run (machine, load, every pair's ratio) is appended as one
JSON line, which bench/readme_table.py turns into the README's table.
"""
import json
import os
import statistics
import sys
import time

# name, our benchmark, peer benchmark (or None), goal: ("ratio", r) / ("us", t) / None
ROWS = [
    ("process_image", "process_image/ours", "process_image/opencv/threads:1", ("ratio", 0.5)),
    ("pass_smoothing", "pass_smoothing/ours", "pass_smoothing/memcpy", ("ratio", 4.0)),
    ("pass_posterisation", "pass_posterisation/ours", "pass_posterisation/memcpy", ("ratio", 4.0)),
    ("pass_filter", "pass_filter/ours", "pass_filter/memcpy", ("ratio", 4.0)),
    ("pass_filter_opencv", "pass_filter/ours", "pass_filter/opencv", None),
    ("filter_dense", "filter_dense/ours", "pass_filter/ours", None),
    ("filter_checked", "filter_checked/ours", "pass_filter/ours", None),
    ("gif_outline", "gif_outline/ours", "gif_outline/giflib", ("ratio", 1.0)),
    ("gif_small", "gif_small/ours", "gif_small/giflib", ("ratio", 1.0)),
    ("add_picture", "add_picture/ours/real_time", None, None),
    ("add_picture_cpu", "add_picture/cpu", None, ("us", 1000.0)),
    ("add_picture_io", "add_picture/files_only/real_time", None, None),
    ("click", "click/ours/real_time", "click/process_image/real_time", ("us", 15000.0)),
    ("startup", "startup", None, ("us", 300000.0)),
    ("tidy_areas", "page_tidy_areas/ours/min_patch:40", None, ("us", 2000.0)),
    ("line_width_3", "page_line_width_3/ours", None, None),
    ("seal_corners", "page_seal_corners/ours", None, None),
    ("photo_preset", "page_photo_preset/ours", "process_image/ours", None),
    ("preview_redraw", "page_preview_redraw/ours/real_time", None, ("us", 50000.0)),
    ("process_small", "process_small/ours", "process_small/floor", ("ratio", 2.0)),
    ("process_small_on_disk", "process_small_on_disk/ours", "process_small/floor", None),
    ("process_4000x3000_cut", "process_4000x3000_cut/ours", "process_4000x3000/pillow", ("ratio", 0.5)),
    ("process_4000x3000_stretch", "process_4000x3000_stretch/ours", "process_4000x3000/pillow", ("ratio", 0.5)),
    ("process_8000x8000_cut", "process_8000x8000_cut/ours", "process_8000x8000/pillow", ("ratio", 0.5)),
    ("process_8000x8000_stretch", "process_8000x8000_stretch/ours", "process_8000x8000/pillow", ("ratio", 0.5)),
    ("load_4000x3000_cut", "load_bmp/cut/w:4000/h:3000/real_time", "load_bmp/qt_whole/w:4000/h:3000/real_time", None),
    ("load_4000x3000_stretch", "load_bmp/stretch/w:4000/h:3000/real_time",
     "load_bmp/qt_whole/w:4000/h:3000/real_time", None),
    ("load_8000x8000_cut", "load_bmp/cut/w:8000/h:8000/real_time", "load_bmp/qt_whole/w:8000/h:8000/real_time", None),
    ("load_8000x8000_stretch", "load_bmp/stretch/w:8000/h:8000/real_time",
     "load_bmp/qt_whole/w:8000/h:8000/real_time", None),
    ("load_jpeg_4000x3000_fit", "load_jpeg/fit/real_time", "load_jpeg/qt_whole/real_time", None),
    ("load_jpeg_4000x3000_fill", "load_jpeg/fill/real_time", "load_jpeg/qt_whole/real_time", None),
    ("clean_lines", "clean_lines/process_image/real_time", "process_image/ours", ("us", 30000.0)),
    ("clean_lines_2_threads", "clean_lines/ours/threads:2/real_time", "clean_lines/ours/threads:1/real_time", None),
    ("clean_lines_4_threads", "clean_lines/ours/threads:4/real_time", "clean_lines/ours/threads:1/real_time", None),
]

UNIT_TO_US = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def load_benchmarks(path):
    """Every repetition's wall time in microseconds, by benchmark name and repetition index."""
    with open(path, encoding="utf-8") as handle:
        data = json.load(handle)
    samples = {}
    for run in data.get("benchmarks", []):
        if run.get("error_occurred") or run.get("run_type") == "aggregate":
            continue
        name = run.get("run_name", run["name"])
        time_us = run["real_time"] * UNIT_TO_US[run.get("time_unit", "ns")]
        index = run.get("repetition_index", len(samples.get(name, {})))
        samples.setdefault(name, {})[index] = time_us
    return samples


def load_startup(path):
    """{"startup_us": [...]} as the figure "startup"; {"samples": {name: [...]}} (bench/processes.py)
    as one figure per name, entry i of each from round i."""
    with open(path, encoding="utf-8") as handle:
        data = json.load(handle)
    samples = {name: dict(enumerate(times)) for name, times in data.get("samples", {}).items() if times}
    if data.get("startup_us"):
        samples["startup"] = dict(enumerate(data["startup_us"]))
    return samples


def pair_ratios(ours, peer):
    """ours[i] / peer[i] for every repetition both have."""
    return [ours[i] / peer[i] for i in sorted(ours) if i in peer and peer[i] > 0]


def figure(ours_samples, peer_samples):
    ours = statistics.median(ours_samples.values()) if ours_samples else None
    peer = statistics.median(peer_samples.values()) if peer_samples else None
    ratios = pair_ratios(ours_samples, peer_samples) if ours_samples and peer_samples else []
    ratio = statistics.median(ratios) if ratios else None
    return {"ours": ours, "peer": peer, "ratio": ratio, "ratios": ratios}


def verdict(goal, fig):
    if goal is None:
        return "reported", "(goal -)"
    kind, limit = goal
    goal_text = f"(goal <= {limit:g})" if kind == "ratio" else f"(goal <= {limit:g} us)"
    value = fig["ratio"] if kind == "ratio" else fig["ours"]
    return ("met" if value is not None and value <= limit else "missed"), goal_text


def line(name, fig, goal):
    result, goal_text = verdict(goal, fig)
    ours_text = "-" if fig["ours"] is None else f"{fig['ours']:.1f} us"
    peer_text = "-" if fig["peer"] is None else f"{fig['peer']:.1f} us"
    ratio_text = "-" if fig["ratio"] is None else f"{fig['ratio']:.2f}"
    return f"target {name}: ours {ours_text}, peer {peer_text}, ratio {ratio_text} {goal_text} {result}"


def machine():
    model = "unknown"
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as handle:
            for text in handle:
                if text.startswith("model name"):
                    model = text.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    return {"cores": os.cpu_count(), "cpu": model, "load": list(os.getloadavg())}


def main(argv):
    args = list(argv[1:])
    history = None
    if "--history" in args:
        at = args.index("--history")
        history = args[at + 1]
        del args[at : at + 2]
    if not args:
        print(__doc__, file=sys.stderr)
        return 2
    samples = load_benchmarks(args[0])
    for path in args[1:]:
        samples.update(load_startup(path))
    lines = []
    run = {"time": time.strftime("%Y-%m-%dT%H:%M:%S%z"), **machine(), "figures": {}}
    for name, ours_name, peer_name, goal in ROWS:
        ours = samples.get(ours_name)
        peer = samples.get(peer_name) if peer_name else None
        if not ours or (peer_name and not peer):
            print(f"note: {name} not measured ({ours_name if not ours else peer_name} missing)")
        fig = figure(ours, peer)
        fig["verdict"] = verdict(goal, fig)[0]
        run["figures"][name] = fig
        lines.append(line(name, fig, goal))
    print("\n".join(lines))
    if history:
        with open(history, "a", encoding="utf-8") as handle:
            handle.write(json.dumps(run) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
