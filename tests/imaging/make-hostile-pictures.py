#!/usr/bin/env python3
"""Writes the small crafted pictures kept for the loading tests and the pictures fuzz target:
fuzz/regressions/pictures (files that once broke loading) and fuzz/seeds/pictures (small valid
files of each format). Plain bytes only, so that the files are the same on every machine.

    python3 tests/imaging/make-hostile-pictures.py
"""
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
REGRESSIONS = os.path.join(ROOT, "fuzz", "regressions", "pictures")
SEEDS = os.path.join(ROOT, "fuzz", "seeds", "pictures")


# --- GIF -------------------------------------------------------------------------------------

def lzw(indices, min_code_size):
    """GIF LZW codes for the indices, packed little-endian into sub-blocks."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    width, table, next_code = min_code_size + 1, {}, end + 1
    bits, count, out = 0, 0, bytearray()

    def emit(code):
        nonlocal bits, count
        bits |= code << count
        count += width
        while count >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            count -= 8

    emit(clear)
    prefix = (indices[0],)
    for index in indices[1:]:
        candidate = prefix + (index,)
        if candidate in table or len(candidate) == 1:
            prefix = candidate
            continue
        emit(table[prefix] if len(prefix) > 1 else prefix[0])
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        prefix = (index,)
    emit(table[prefix] if len(prefix) > 1 else prefix[0])
    emit(end)
    if count:
        out.append(bits & 0xFF)
    blocks = bytearray()
    for at in range(0, len(out), 255):
        chunk = out[at:at + 255]
        blocks += bytes([len(chunk)]) + chunk
    return bytes([min_code_size]) + bytes(blocks) + b"\0"


def gif(screen, frames, colours):
    """frames: (left, top, width, height, indices); colours: 2**n (r, g, b)."""
    bits = max(1, (len(colours) - 1).bit_length())
    table = b"".join(bytes(c) for c in colours) + b"\0\0\0" * ((1 << bits) - len(colours))
    data = b"GIF89a" + struct.pack("<HHBBB", screen[0], screen[1], 0x80 | (bits - 1), 0, 0) + table
    for left, top, width, height, indices in frames:
        data += b"\x2C" + struct.pack("<HHHHB", left, top, width, height, 0)
        data += lzw(indices, max(2, bits))
    return data + b";"


# --- JPEG ------------------------------------------------------------------------------------
# Every coefficient zero (a flat grey picture): one Huffman code of one bit for DC category 0 and
# one for the end of block, so that each block of a scan takes two bits (baseline) or one (a
# progressive DC scan).

def segment(marker, payload):
    return bytes([0xFF, marker]) + struct.pack(">H", len(payload) + 2) + payload


def jpeg(width, height, sampling=((1, 1),), progressive=False, data_bytes=None, separate_scans=False):
    """sampling: per component (across, down). data_bytes: entropy bytes per scan, None for as
    many as the picture needs."""
    components = len(sampling)
    out = b"\xFF\xD8" + segment(0xDB, b"\x00" + bytes([1] * 64))
    frame = struct.pack(">BHHB", 8, height, width, components)
    frame += b"".join(bytes([i + 1, (a << 4) | d, 0]) for i, (a, d) in enumerate(sampling))
    out += segment(0xC2 if progressive else 0xC0, frame)
    one_code = bytes([1] + [0] * 15) + b"\x00"
    out += segment(0xC4, b"\x00" + one_code) + segment(0xC4, b"\x10" + one_code)
    max_a = max(a for a, _ in sampling)
    max_d = max(d for _, d in sampling)
    mcus = -(-width // (8 * max_a)) * -(-height // (8 * max_d))
    bits_per_block = 1 if progressive else 2
    scans = [[i] for i in range(components)] if separate_scans else [list(range(components))]
    for scan in scans:
        if len(scan) == 1:
            a, d = sampling[scan[0]]
            blocks = -(-width * a // (8 * max_a)) * -(-height * d // (8 * max_d))
        else:
            blocks = mcus * sum(a * d for a, d in sampling)
        needed = -(-blocks * bits_per_block // 8)
        count = needed if data_bytes is None else min(needed, data_bytes)
        header = bytes([len(scan)]) + b"".join(bytes([i + 1, 0x00]) for i in scan)
        header += b"\x00\x00\x00" if progressive else b"\x00\x3F\x00"
        # Zero bits are the codes; the last byte is padded with ones.
        out += segment(0xDA, header) + b"\x00" * max(count - 1, 0) + (b"\x0F" if count else b"")
    return out + b"\xFF\xD9"


# --- PNG and TIFF ----------------------------------------------------------------------------

def png(width, height, pixel, alpha=False):
    channels = 4 if alpha else 3
    raw = b"".join(b"\0" + b"".join(bytes(pixel(x, y)[:channels]) for x in range(width))
                   for y in range(height))

    def chunk(kind, payload):
        return struct.pack(">I", len(payload)) + kind + payload + struct.pack(
            ">I", zlib.crc32(kind + payload) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def tiff(width, height, pixel):
    strip = b"".join(bytes(pixel(x, y)) for y in range(height) for x in range(width))
    entries = [(256, 3, 1, width), (257, 3, 1, height), (258, 3, 1, 8), (259, 3, 1, 1), (262, 3, 1, 2),
               (273, 4, 1, 8), (277, 3, 1, 3), (278, 3, 1, height), (279, 4, 1, len(strip))]
    ifd_at = 8 + len(strip)
    ifd = struct.pack("<H", len(entries))
    for tag, kind, count, value in entries:
        ifd += struct.pack("<HHII" if kind == 4 else "<HHIHxx", tag, kind, count, value)
    return b"II*\0" + struct.pack("<I", ifd_at) + strip + ifd + b"\0\0\0\0"


def blocks(x, y):
    return (x * 40 % 256, y * 60 % 256, (x + y) * 25 % 256, 255 if (x + y) % 3 else 96)


def write(folder, name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def main():
    # A 5000 x 400 screen with one 4 x 4 frame: Qt's reader gave a size of 4 x 400 and then rows
    # 5000 pixels wide.
    write(REGRESSIONS, "gif-screen-wider-than-its-frame.gif",
          gif((5000, 400), [(0, 0, 4, 4, [0, 1] * 8)], [(255, 0, 0), (0, 0, 255)]))
    # Progressive, declaring 65000 x 65000: the decoder set aside coefficients for the whole size
    # (25 GB) although the pixel limit was checked at the 1/8 size that Fit decodes.
    write(REGRESSIONS, "progressive-jpeg-declares-65000-square.jpg",
          jpeg(65000, 65000, ((1, 1), (1, 1), (1, 1)), progressive=True, data_bytes=64))
    # Within the 4 GB a process may be given: 16000 x 16000, 1.5 GB of coefficients.
    write(REGRESSIONS, "progressive-jpeg-declares-16000-square.jpg",
          jpeg(16000, 16000, ((1, 1), (1, 1), (1, 1)), progressive=True, data_bytes=64))
    # The same through scans kept apart in a sequential file: 4:2:0, 30000 x 30000.
    write(REGRESSIONS, "separate-scans-jpeg-declares-30000-square.jpg",
          jpeg(30000, 30000, ((2, 2), (1, 1), (1, 1)), separate_scans=True, data_bytes=64))
    # 2048 x 1536 declared, 1 KB of the 192 KB its blocks need, then the end marker: read as a
    # success, the rest of the page grey.
    write(REGRESSIONS, "jpeg-claims-more-than-it-holds.jpg", jpeg(2048, 1536, data_bytes=1024))

    write(SEEDS, "rgb-6x4.png", png(6, 4, blocks))
    write(SEEDS, "transparent-5x3.png", png(5, 3, blocks, alpha=True))
    write(SEEDS, "two-frames-3x2.gif",
          gif((3, 2), [(0, 0, 3, 2, [0, 1, 0, 1, 0, 1]), (0, 0, 3, 2, [1] * 6)],
              [(255, 0, 0), (0, 0, 255)]))
    write(SEEDS, "grey-16x8.jpg", jpeg(16, 8))
    write(SEEDS, "progressive-420-24x16.jpg", jpeg(24, 16, ((2, 2), (1, 1), (1, 1)), progressive=True))
    write(SEEDS, "rgb-4x3.tif", tiff(4, 3, lambda x, y: blocks(x, y)[:3]))


if __name__ == "__main__":
    main()
