"""Writes the client's editor-made cell resources (Python 3 standard library
only): a sheet picture of frames, and the sprites that play them, as the
binary "CEFS" encoding (".bin") or the XML encoding (".xml").

A sprite here is a list of animations, each a list of frames; a frame is a
picture (width, height, rows of RGBA bytes) drawn with its top-left corner
at an offset from the unit's foot point (y grows downwards).
"""

import struct
import zlib


def png_rgba(width, height, rows):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    raw = b"".join(b"\x00" + r for r in rows)
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


class Sheet:
    """Frames packed left to right in rows of at most `limit` pixels."""

    def __init__(self, limit=1024):
        self.limit = limit
        self.clips = []   # (x, y, w, h)
        self.pictures = []
        self.x = self.y = self.row_h = self.width = 0

    def add(self, picture):
        w, h, _ = picture
        if self.x + w > self.limit:
            self.x, self.y, self.row_h = 0, self.y + self.row_h, 0
        self.clips.append((self.x, self.y, w, h))
        self.pictures.append(picture)
        self.x += w
        self.row_h = max(self.row_h, h)
        self.width = max(self.width, self.x)
        return len(self.clips) - 1

    def png(self):
        height = self.y + self.row_h
        rows = [bytearray(4 * self.width) for _ in range(height)]
        for (x, y, w, h), (_, _, src) in zip(self.clips, self.pictures):
            for j in range(h):
                rows[y + j][4 * x:4 * (x + w)] = src[j]
        return png_rgba(self.width, height, [bytes(r) for r in rows])


class Sprite:
    """Animations of placed frames over one sheet."""

    def __init__(self, name, sheet):
        self.name = name
        self.sheet = sheet
        self.parts = []       # (tile, x, y)
        self.animations = []  # (name, [part index per step])

    def animation(self, name, placed):
        """placed: [(picture, dx, dy)]; each becomes one step."""
        steps = []
        for picture, dx, dy in placed:
            self.parts.append((self.sheet.add(picture), dx, dy))
            steps.append(len(self.parts) - 1)
        self.animations.append((name, steps))

    def reuse(self, name, index):
        """Another animation playing the steps of animation `index`."""
        self.animations.append((name, list(self.animations[index][1])))


def _text(s):
    data = s.encode("utf-8")
    return struct.pack("<H", len(data)) + data


def cell_bin(images_name, sheet, sprites):
    """The binary encoding (version 2.0: float coordinates and anchors)."""
    out = b"CEFS" + struct.pack(">I", 0x02000000) + struct.pack("<q", 0)
    out += b"\x00\x00" + _text("png")
    out += b"CEIM" + struct.pack("<i", 1)
    out += struct.pack("<i", 0) + _text(images_name) + struct.pack("<i", len(sheet.clips))
    for x, y, w, h in sheet.clips:
        out += b"\x01" + struct.pack("<iiii", x, y, w, h) + _text("")
    out += _text("png") + b"\x00" + _text("png24")
    out += struct.pack("<iii", 0, 0, 0) + _text("")
    out += b"CESP" + struct.pack("<i", len(sprites))
    for n, s in enumerate(sprites):
        out += struct.pack("<i", n) + _text(s.name) + _text(images_name) + b"\x00"
        out += struct.pack("<i", len(s.parts))
        for tile, x, y in s.parts:
            out += struct.pack("<fffib", x, y, 0.0, tile, 0) + struct.pack("<ffffff", 1.0, 0.0, 1.0, 1.0, 0.0, 0.0)
        out += struct.pack("<i", len(s.parts))
        for i in range(len(s.parts)):
            out += struct.pack("<ih", 1, i)
        # No collision boxes; one empty collision frame every step names.
        out += struct.pack("<i", 0) + struct.pack("<i", 1) + struct.pack("<i", 0)
        out += struct.pack("<i", len(s.animations))
        for name, steps in s.animations:
            out += _text(name) + struct.pack("<i", len(steps))
            for f in steps:
                out += struct.pack("<hhhhhf", f, 0, 0, 0, 0, 1.0) + _text("")
        out += _text("")
    out += b"CEMP" + struct.pack("<i", 0) + b"CEWD" + struct.pack("<i", 0)
    return out


def cell_xml(images_name, sheet, sprites):
    """The XML encoding of the same records."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<cell>", "<IMAGE_TYPE>png</IMAGE_TYPE>",
             "<IMAGE_TILE>false</IMAGE_TILE>", "<IMAGE_GROUP>false</IMAGE_GROUP>", "<resource>",
             '<images index="0" name="%s" output_file="png" output_type="group" size="%d">'
             "<ImageInfo>png24</ImageInfo>" % (images_name, len(sheet.clips))]
    for i, (x, y, w, h) in enumerate(sheet.clips):
        lines.append('<clip index="%d" x="%d" y="%d" width="%d" height="%d" data=""/>' % (i, x, y, w, h))
    lines.append("</images>")
    for n, s in enumerate(sprites):
        lines.append('<sprite index="%d" name="%s" images_name="%s" scene_part_count="%d" scene_frame_count="%d" '
                     'cd_part_count="0" cd_frame_count="1" animate_count="%d" complexMode="false">'
                     % (n, s.name, images_name, len(s.parts), len(s.parts), len(s.animations)))
        for i, (tile, x, y) in enumerate(s.parts):
            lines.append('<scene_part index="%d" tile="%d" x="%d" y="%d" z="0" trans="0" alpha="1" rotate="0" '
                         'scaleX="1" scaleY="1" anchorX="0" anchorY="0"/>' % (i, tile, x, y))
        for i in range(len(s.parts)):
            lines.append('<scene_frame index="%d" data_size="1" data="%d,"/>' % (i, i))
        lines.append('<cd_frame index="0" data_size="0" data=""/>')
        names = "".join("%d,%s," % (len(name), name) for name, _ in s.animations)
        counts = "".join("%d," % len(steps) for _, steps in s.animations)

        def rows(value):
            return "".join("{" + "".join(value(f) + "," for f in steps) + "}," for _, steps in s.animations)
        lines.append('<frames names="%s" counts="%s" animates="%s" cd_map="%s" cd_atk="%s" cd_def="%s" '
                     'cd_ext="%s" alpha="%s"/>' % (names, counts, rows(str), rows(lambda f: "0"),
                                                   rows(lambda f: "0"), rows(lambda f: "0"),
                                                   rows(lambda f: "0"), rows(lambda f: "1")))
        lines.append("</sprite>")
    lines += ["</resource>", "</cell>"]
    return "\n".join(lines) + "\n"


class SharedAtlas:
    """An atlas file several features draw into (the game's
    atlas_game/output/game1.xml): each puts its frames by set name and index,
    and write() packs each set into its own picture and all sets into one
    XML, so no feature's frames are lost to another's. The first frame put
    at an index keeps it."""

    CLEAR = (1, 1, [b"\0\0\0\0"])

    def __init__(self):
        self.sets = {}   # name -> {index: picture}
        self.sizes = {}  # name -> the least frame count

    def put(self, name, index, picture):
        self.sets.setdefault(name, {}).setdefault(index, picture)

    def reserve(self, name, count):
        self.sets.setdefault(name, {})
        self.sizes[name] = max(self.sizes.get(name, 0), count)

    def write(self, write, folder, xml_name):
        """write(path, bytes) is the caller's file writer."""
        import os
        blocks = []
        for n, (name, frames) in enumerate(sorted(self.sets.items())):
            sheet = Sheet()
            count = max(self.sizes.get(name, 0), max(frames, default=-1) + 1)
            for i in range(count):
                sheet.add(frames.get(i, self.CLEAR))
            write(os.path.join(folder, name + ".png"), sheet.png())
            whole = cell_xml(name, sheet, [])
            block = whole[whole.index("<images "):whole.index("</images>") + len("</images>")]
            blocks.append(block.replace('<images index="0"', '<images index="%d"' % n, 1))
        head = cell_xml("", Sheet(), [])
        text = head[:head.index("<images ")] + "\n".join(blocks) + head[head.index("</images>") + len("</images>"):]
        write(os.path.join(folder, xml_name), text.encode("utf-8"))


# The one game atlas of a content build: a module of its own, so that every
# feature's builder reaches the same one however it imports the script.
GAME_ATLAS = SharedAtlas()
