"""Reads the free art of Debian's freedink-data package (Python 3 standard
library only) for tools/make_content.py.

The package keeps each animation's frames as Windows bitmaps inside a
"dir.ff" archive: a little-endian i32 entry count n, then n entries of an
i32 offset and a 13-byte NUL-padded name; the last entry only marks the end
of the data. A frame is named like "DS-W2-03.BMP": the animation, the
facing in keypad order (2 down, 4 left, 6 right, 8 up, 1/3/7/9 between)
and the frame number (effects have no facing: "CIRCL-03.BMP"). Pure white is the transparent colour.

Nothing of the package is copied into the repository: the builder reads it
where the package installs it and writes the client's own formats.
"""

import os
import re
import struct

ROOT = "/usr/share/games/dink/dink/graphics"
FRAME_NAME = re.compile(r"^(.*?)(\d?)-(\d+)\.BMP$", re.IGNORECASE)


def available(root=ROOT):
    return os.path.isdir(root)


def read_ff(path):
    """{upper-case name: bytes} of one archive; a malformed one raises
    ValueError naming it."""
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 4:
        raise ValueError("%s: too short" % path)
    (count,) = struct.unpack_from("<i", data, 0)
    if count < 1 or 4 + 17 * count > len(data):
        raise ValueError("%s: bad entry count %d" % (path, count))
    entries = []
    for i in range(count):
        offset, name = struct.unpack_from("<i13s", data, 4 + 17 * i)
        entries.append((offset, name.split(b"\0")[0].decode("latin-1").upper()))
    out = {}
    for (start, name), (end, _) in zip(entries, entries[1:]):
        if not 0 <= start <= end <= len(data):
            raise ValueError("%s: entry %s lies outside the file" % (path, name))
        out[name] = data[start:end]
    return out


def decode_bmp(data):
    """(width, height, rows of RGBA bytes, top row first) of an 8- or 24-bit
    uncompressed bitmap; white becomes transparent."""
    if len(data) < 54 or data[:2] != b"BM":
        raise ValueError("not a bitmap")
    pixels_at = struct.unpack_from("<I", data, 10)[0]
    header = struct.unpack_from("<I", data, 14)[0]
    width, height, _planes, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if compression != 0 or bits not in (8, 24) or width <= 0 or height == 0 or width > 4096 or abs(height) > 4096:
        raise ValueError("unsupported bitmap (%d bits, compression %d)" % (bits, compression))
    palette = []
    if bits == 8:
        used = struct.unpack_from("<I", data, 46)[0] or 256
        at = 14 + header
        for i in range(min(used, 256)):
            b, g, r = data[at + 4 * i:at + 4 * i + 3]
            palette.append(bytes((r, g, b, 0 if (r, g, b) == (255, 255, 255) else 255)))
        palette += [b"\0\0\0\0"] * (256 - len(palette))
    stride = ((width * bits // 8) + 3) & ~3
    rows = []
    for y in range(abs(height)):
        src = pixels_at + stride * ((abs(height) - 1 - y) if height > 0 else y)
        line = data[src:src + stride]
        if len(line) < width * bits // 8:
            raise ValueError("bitmap cut short")
        if bits == 8:
            rows.append(b"".join(palette[v] for v in line[:width]))
        else:
            out = bytearray()
            for x in range(width):
                b, g, r = line[3 * x:3 * x + 3]
                out += bytes((r, g, b, 0 if (r, g, b) == (255, 255, 255) else 255))
            rows.append(bytes(out))
    return width, abs(height), rows


def animation(folder, root=ROOT, letter=None):
    """{facing digit: [frames]} of one archive folder, frames in order; each
    frame is (width, height, rows). With a letter, only the frames whose
    animation name ends in it ("W" walk, "X" death where one archive holds
    several)."""
    files = read_ff(os.path.join(root, folder, "dir.ff"))
    by_facing = {}
    for name in sorted(files):
        m = FRAME_NAME.match(name)
        if not m or (letter is not None and not m.group(1).upper().endswith(letter)):
            continue
        try:
            frame = decode_bmp(files[name])
        except ValueError:
            continue
        # Effects have no facing: they go under 0.
        by_facing.setdefault(int(m.group(2) or 0), []).append((int(m.group(3)), frame))
    return {d: [f for _, f in sorted(frames, key=lambda t: t[0])] for d, frames in by_facing.items()}


def frame_of(folder, index=0, facing=None, root=ROOT):
    """One frame of an archive folder: the given facing, or the first."""
    anim = animation(folder, root)
    if not anim:
        raise ValueError("%s holds no frames" % folder)
    frames = anim.get(facing) or anim[sorted(anim)[0]]
    return frames[min(index, len(frames) - 1)]
