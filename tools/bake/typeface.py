"""Reads the little that baking needs from the installed fonts: advances and emoji pictures."""

import functools
import mmap
import struct

from job import BakeError, run

FAMILIES = {"serif": "Noto Serif CJK SC", "sans": "Noto Sans CJK SC"}
_EMOJI_STYLE_SELECTOR = "\ufe0f"


class _Face:
    def __init__(self, pattern):
        index, path = run(["fc-match", "-f", "%{index} %{file}", pattern]).decode().split(" ", 1)
        with open(path, "rb") as file:
            self.data = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
        start = self.read("I", 12 + 4 * int(index))[0] if self.data[:4] == b"ttcf" else 0
        records = (self.read("4s4xI", start + 12 + 16 * i) for i in range(self.read("H", start + 4)[0]))
        self.tables = {tag.decode(): offset for tag, offset in records}

    def read(self, layout, offset):
        return struct.unpack_from(">" + layout, self.data, offset)

    @functools.cached_property
    def _character_ranges(self):
        cmap = self.tables["cmap"]
        subtables = (cmap + self.read("I", cmap + 8 + 8 * i)[0] for i in range(self.read("H", cmap + 2)[0]))
        full = next(table for table in subtables if self.read("H", table)[0] == 12)
        return [self.read("III", full + 16 + 12 * i) for i in range(self.read("I", full + 12)[0])]

    def glyph(self, character):
        code = ord(character)
        for first, last, glyph in self._character_ranges:
            if first <= code <= last:
                return glyph + code - first
        raise BakeError(f"the font has no {character!r}")


_face = functools.cache(_Face)


@functools.cache
def advance(character, font):
    """The advance of a bold character, as a fraction of the font size."""
    face = _face(FAMILIES[font] + ":bold")
    metric = min(face.glyph(character), face.read("H", face.tables["hhea"] + 34)[0] - 1)
    return face.read("H", face.tables["hmtx"] + 4 * metric)[0] / face.read("H", face.tables["head"] + 18)[0]


@functools.cache
def emoji_png(emoji):
    """The 136 x 128 picture that the font's CBLC table locates in its CBDT table."""
    character = emoji.replace(_EMOJI_STYLE_SELECTOR, "")
    if len(character) != 1:
        raise BakeError(f"{emoji!r} is not a single emoji (joined sequences are not supported)")
    face = _face("Noto Color Emoji")
    if "CBLC" not in face.tables:
        raise BakeError("Noto Color Emoji is not installed")
    glyph, locations = face.glyph(character), face.tables["CBLC"]
    offset, count = face.read("I4xI", locations + 8)
    ranges = locations + offset
    for first, last, subtable in (face.read("HHI", ranges + 8 * i) for i in range(count)):
        if first <= glyph <= last:
            images = face.tables["CBDT"] + face.read("I", ranges + subtable + 4)[0]
            image = images + face.read("I", ranges + subtable + 8 + 4 * (glyph - first))[0]
            return face.data[image + 9:image + 9 + face.read("I", image + 5)[0]]
    raise BakeError(f"there is no picture for {emoji!r}")
