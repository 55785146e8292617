#!/usr/bin/env python3
"""Writes a QVFS pack from a folder (Python 3 standard library only).

  make_pack.py SOURCE_DIR OUT.pak [--version N]

Every file under SOURCE_DIR becomes one entry named "/" + its path relative
to SOURCE_DIR (forward slashes), so "SOURCE_DIR/ui_edit/a.gui.xml" is read
by the client as "ui_edit/a.gui.xml". Entries are stored whole, in name
order, so the same folder always gives the same bytes.

Layout (all integers little-endian):
  "QVFS", u32 0, u64 offset of the end mark,
  "QVET", u32 entry count, then per entry:
    u64 name hash (MurmurHash64B of the name, seed 0xEE6B27EB),
    u32 kind (7), u16 length + name, u32 9, u16 length + dropped text,
    u32 data offset (from the start of the data), u32 size, u64 version,
    u16 length + empty text,
  "QVTK", the entries' bytes, "QVED".
"""

import os
import struct
import sys

NAME_SEED = 0xEE6B27EB
M32 = 0xFFFFFFFF


def murmur_hash64b(data, seed=NAME_SEED):
    m = 0x5BD1E995
    r = 24
    length = len(data)
    h1 = (seed ^ length) & M32
    h2 = (seed >> 32) & M32
    pos = 0

    def mix(k):
        k = (k * m) & M32
        k ^= k >> r
        return (k * m) & M32

    while length >= 8:
        k1 = mix(struct.unpack_from("<I", data, pos)[0])
        h1 = ((h1 * m) & M32) ^ k1
        k2 = mix(struct.unpack_from("<I", data, pos + 4)[0])
        h2 = ((h2 * m) & M32) ^ k2
        pos += 8
        length -= 8
    if length >= 4:
        k1 = mix(struct.unpack_from("<I", data, pos)[0])
        h1 = ((h1 * m) & M32) ^ k1
        pos += 4
        length -= 4
    if length == 3:
        h2 ^= data[pos + 2] << 16
    if length >= 2:
        h2 ^= data[pos + 1] << 8
    if length >= 1:
        h2 ^= data[pos]
        h2 = (h2 * m) & M32
    h1 ^= h2 >> 18
    h1 = (h1 * m) & M32
    h2 ^= h1 >> 22
    h2 = (h2 * m) & M32
    h1 ^= h2 >> 17
    h1 = (h1 * m) & M32
    h2 ^= h1 >> 19
    h2 = (h2 * m) & M32
    return (h1 << 32) | h2


def short_text(text):
    data = text.encode("utf-8")
    if len(data) > 0xFFFF:
        raise ValueError("name too long for a pack: %r" % text)
    return struct.pack("<H", len(data)) + data


def build_pack(entries, version=1):
    """entries: list of (name, bytes); returns the pack's bytes."""
    table = b""
    data = b""
    for name, content in entries:
        if len(data) + len(content) > 0x7FFFFFFF:
            raise ValueError("pack larger than 2 GiB")
        table += struct.pack("<QI", murmur_hash64b(name.encode("utf-8")), 7)
        table += short_text(name)
        table += struct.pack("<I", 9) + short_text("")
        table += struct.pack("<IIQ", len(data), len(content), version)
        table += short_text("")
        data += content
    head = b"QVFS" + struct.pack("<I", 0)
    body = b"QVET" + struct.pack("<I", len(entries)) + table + b"QVTK" + data + b"QVED"
    end = len(head) + 8 + len(body)
    return head + struct.pack("<Q", end) + body


def folder_entries(source):
    entries = []
    for root, dirs, files in os.walk(source):
        dirs.sort()
        for f in sorted(files):
            full = os.path.join(root, f)
            rel = os.path.relpath(full, source).replace(os.sep, "/")
            with open(full, "rb") as fh:
                entries.append(("/" + rel, fh.read()))
    entries.sort(key=lambda e: e[0])
    return entries


def write_pack(source, out, version=1):
    data = build_pack(folder_entries(source), version)
    tmp = out + ".tmp"
    with open(tmp, "wb") as fh:
        fh.write(data)
    os.replace(tmp, out)
    return len(data)


def main(argv):
    args = list(argv[1:])
    version = 1
    if "--version" in args:
        i = args.index("--version")
        try:
            version = int(args[i + 1])
        except (IndexError, ValueError):
            print("make_pack: --version needs a number", file=sys.stderr)
            return 2
        del args[i:i + 2]
    if len(args) != 2 or not os.path.isdir(args[0]):
        print("usage: make_pack.py SOURCE_DIR OUT.pak [--version N]", file=sys.stderr)
        return 2
    try:
        size = write_pack(args[0], args[1], version)
    except (OSError, ValueError) as e:
        print("make_pack: %s" % e, file=sys.stderr)
        return 1
    print("make_pack: %s (%d bytes)" % (args[1], size))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
