#!/usr/bin/env python3
"""How much of a printed page's line edge runs in whole-page-pixel steps.

usage: print-steps.py PAGE.pgm PAGE_PIXEL_DOTS
  PAGE.pgm is a page rendered in grey (pdftoppm -gray), PAGE_PIXEL_DOTS the size of one page pixel in
  its dots (about 9.3 at 300 dpi on A4). The ink's edge is cut into straight runs across and down; a
  run is a step of the page's pixels when it is one to four page pixels long, within 1.5 dots of a
  whole number of them. Prints the share of the edge's length in such runs (plain Python, no numpy).
"""
import re
import sys

INK = bytes(1 if v < 128 else 0 for v in range(256))
RUN = re.compile(b"\x01+")


def read_pgm(path):
    data = open(path, "rb").read()
    fields = re.match(rb"P5\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[fields.end():fields.end() + width * height]


def edge_runs(lines):
    """Lengths of the runs where one line's ink differs from the next line's."""
    runs = []
    previous = None
    for line in lines:
        bits = int.from_bytes(line.translate(INK), "big")
        if previous is not None:
            changed = (bits ^ previous).to_bytes(len(line), "big")
            runs.extend(m.end() - m.start() for m in RUN.finditer(changed))
        previous = bits
    return runs


def main():
    width, height, pixels = read_pgm(sys.argv[1])
    dots = float(sys.argv[2])
    rows = [pixels[y * width:(y + 1) * width] for y in range(height)]
    columns = [pixels[x::width] for x in range(width)]
    runs = edge_runs(rows) + edge_runs(columns)
    total = sum(runs)
    steps = 0
    for run in runs:
        n = round(run / dots)
        if 1 <= n <= 4 and abs(run - n * dots) <= 1.5:
            steps += run
    print(f"edge {total} dots, in page-pixel steps {steps} dots: {100.0 * steps / max(total, 1):.1f} %")


if __name__ == "__main__":
    main()
