#!/usr/bin/env python3
"""Does a colouring page follow its picture? The measures of one or more pages.

usage: page-measures.py METHOD PAGE_DIR PICTURE_DIR
  For every PICTURE_DIR/NAME.bmp (the picture as placed on the page) the page PAGE_DIR/NAME-page.bmp.
  Prints one line per page and a line of medians, each tagged with METHOD:
  areas     white 4-connected areas of 40 px or more      tiny    such areas under 40 px
  largest   the largest area's share of the white page     fit     colour fit (below)
  kept      lines kept (below)                             ends    loose line ends
  fit = 1 - (sum over areas of the CIELAB variance within the area x its size) / (the CIELAB variance
        of all white pixels x their number), over the white pixels.
  kept = the share of a reference drawing's strokes within 3 px of a page line: a flow-based difference
        of Gaussians of the picture (sigma 1.0, k 1.6, tau 0.99, structure-tensor sigma 2, smoothing
        along the flow sigma 3, threshold -0.01), thinned, strokes of 20 px or more.
  ends = thinned line pixels with exactly one line neighbour of eight.
Needs Debian's python3-opencv, python3-skimage, python3-scipy and python3-pil."""
import statistics
import sys
from pathlib import Path

import cv2
import numpy as np
from PIL import Image
from scipy import ndimage
from skimage.color import rgb2lab
from skimage.morphology import skeletonize

FOUR = ndimage.generate_binary_structure(2, 1)
EIGHT = ndimage.generate_binary_structure(2, 2)


def edge_tangents(gray, tensor_sigma):
    gx = cv2.Sobel(gray, cv2.CV_32F, 1, 0, ksize=3)
    gy = cv2.Sobel(gray, cv2.CV_32F, 0, 1, ksize=3)
    e, f, g = (cv2.GaussianBlur(v, (0, 0), tensor_sigma) for v in (gx * gx, gx * gy, gy * gy))
    largest = 0.5 * (e + g + np.sqrt((e - g) ** 2 + 4 * f * f))
    vx, vy = f, largest - e
    norm = np.sqrt(vx * vx + vy * vy) + 1e-9
    nx, ny = vx / norm, vy / norm
    flat = norm < 1e-6
    nx[flat], ny[flat] = 1.0, 0.0
    return nx, ny


def flow_dog(rgb, sigma=1.0, k=1.6, tau=0.99, along=3.0, threshold=-0.01, tensor_sigma=2.0):
    """Ink of the flow-based difference of Gaussians: across the edge, then averaged along it."""
    gray = cv2.GaussianBlur(cv2.cvtColor(rgb, cv2.COLOR_RGB2GRAY).astype(np.float32) / 255.0, (0, 0), 0.5)
    height, width = gray.shape
    ys, xs = np.mgrid[0:height, 0:width].astype(np.float32)
    nx, ny = edge_tangents(gray, tensor_sigma)
    reach = int(np.ceil(3 * sigma * k))
    narrow, wide, narrow_sum, wide_sum = np.zeros_like(gray), np.zeros_like(gray), 0.0, 0.0
    for t in range(-reach, reach + 1):
        sample = cv2.remap(gray, xs + t * nx, ys + t * ny, cv2.INTER_LINEAR, borderMode=cv2.BORDER_REPLICATE)
        w1, w2 = np.exp(-t * t / (2 * sigma ** 2)), np.exp(-t * t / (2 * (k * sigma) ** 2))
        narrow += w1 * sample
        wide += w2 * sample
        narrow_sum += w1
        wide_sum += w2
    dog = narrow / narrow_sum - tau * wide / wide_sum
    total, weights = dog.copy(), np.ones_like(gray)
    for sign in (1, -1):
        px, py = xs.copy(), ys.copy()
        for step in range(1, int(2 * along) + 1):
            tx = cv2.remap(-ny, px, py, cv2.INTER_NEAREST, borderMode=cv2.BORDER_REPLICATE)
            ty = cv2.remap(nx, px, py, cv2.INTER_NEAREST, borderMode=cv2.BORDER_REPLICATE)
            px, py = px + sign * tx, py + sign * ty
            weight = np.exp(-step * step / (2 * along * along))
            total += weight * cv2.remap(dog, px, py, cv2.INTER_LINEAR, borderMode=cv2.BORDER_REPLICATE)
            weights += weight
    return total / weights < threshold


def reference_strokes(rgb):
    thin = skeletonize(flow_dog(rgb))
    labels, count = ndimage.label(thin, EIGHT)
    if not count:
        return thin
    keep = np.bincount(labels.ravel()) >= 20
    keep[0] = False
    return keep[labels]


def loose_ends(black):
    thin = skeletonize(black)
    neighbours = ndimage.convolve(thin.astype(int), np.ones((3, 3), int), mode="constant") - thin
    return int((thin & (neighbours == 1)).sum())


def measure(black, rgb):
    white = ~black
    labels, count = ndimage.label(white, FOUR)
    sizes = np.bincount(labels.ravel())[1:] if count else np.array([0])
    lab = rgb2lab(rgb).reshape(-1, 3)
    flat, inside = labels.ravel(), labels.ravel() > 0
    total = lab[inside].var(axis=0).sum() * inside.sum()
    within = 0.0
    for c in range(3):
        values = lab[inside, c]
        s1 = np.bincount(flat[inside], weights=values, minlength=count + 1)
        s2 = np.bincount(flat[inside], weights=values ** 2, minlength=count + 1)
        n = np.bincount(flat[inside], minlength=count + 1).astype(float)
        within += float(np.sum(s2 - s1 ** 2 / np.maximum(n, 1)))
    reference = reference_strokes(rgb)
    near = ndimage.distance_transform_edt(~black) <= 3 if black.any() else np.zeros_like(black)
    kept = float((reference & near).sum() / reference.sum()) if reference.sum() else 1.0
    return {"areas": int((sizes >= 40).sum()), "tiny": int((sizes < 40).sum()),
            "largest": float(sizes.max() / max(1, white.sum())),
            "fit": float(1 - within / total) if total > 0 else 0.0, "kept": kept, "ends": loose_ends(black)}


def main(args):
    if len(args) != 3:
        print(__doc__)
        return 2
    method, pages, pictures = args[0], Path(args[1]), Path(args[2])
    rows = []
    for picture in sorted(pictures.glob("*.bmp")):
        page = pages / (picture.stem + "-page.bmp")
        black = np.array(Image.open(page).convert("L")) < 128
        m = measure(black, np.array(Image.open(picture).convert("RGB")))
        rows.append(m)
        print(f"{method:14} {picture.stem:22} areas {m['areas']:3} tiny {m['tiny']:2} largest {m['largest'] * 100:3.0f}% "
              f"fit {m['fit']:.2f} kept {m['kept'] * 100:3.0f}% ends {m['ends']:3}")
    median = lambda key: statistics.median(r[key] for r in rows)
    print(f"{method:14} {'median':22} areas {median('areas'):3.0f} tiny {median('tiny'):2.0f} "
          f"largest {median('largest') * 100:3.0f}% fit {median('fit'):.2f} kept {median('kept') * 100:3.0f}% "
          f"ends {median('ends'):3.0f}   pages over 60 %: {sum(r['largest'] > 0.6 for r in rows)} of {len(rows)}, "
          f"lowest fit {min(r['fit'] for r in rows):.2f}, tiny in all {sum(r['tiny'] for r in rows)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
