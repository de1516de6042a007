"""Bitmap fonts and digit atlases: a sheet of glyph cells, and for a font the table that finds them."""

import json
import math
from xml.sax.saxutils import escape

import template
import typeface
from job import Job, verbatim
from pictures import SCALE, picture_job, template_text

_SHEET_WIDTH = 1000
_STYLE = ("size", "font", "fill", "outline", "edge", "weight")
_BASELINE = 0.36  # below the middle of a cell, in font sizes
_MARGIN = 0.3  # beside a glyph's advance, for its outline


def _even(length):
    """Even design lengths are whole pixels."""
    return 2 * math.ceil(length / 2)


def _advance(spec, character):
    measured = "0" if character.isdigit() else character
    natural = spec["size"] * typeface.advance(measured, spec["font"])
    return spec.get("advances", {}).get(measured, natural + spec.get("spacing", spec["size"] * 0.04))


def _cells(spec):
    """Yields character, x, y, width and height, in design units."""
    x = y = 0
    for character in spec["characters"]:
        size = spec["size"]
        width, height = spec.get("cell") or (_even(_advance(spec, character) + size * _MARGIN), _even(size * 1.2 + 10))
        if x + width > _SHEET_WIDTH and not spec.get("atlas"):
            x, y = 0, y + height
        yield character, x, y, width, height
        x += width


def _glyph_template(source, spec):
    if "template" in spec:
        return template_text(source, spec["template"])
    style = " ".join(f'{name}="{spec[name]}"' for name in _STYLE if name in spec)
    return f'<title-text y="{spec["size"] * _BASELINE}" {style}>{{{{character}}}}</title-text>'


def plan_font(source):
    spec = {"font": "sans", **json.loads(source.path.read_text())}
    cells, glyph, image = list(_cells(spec)), _glyph_template(source, spec), source.path.stem + ".png"
    body = "".join(
        f'<svg x="{x}" y="{y}" width="{w}" height="{h}"><g at="{w / 2} {h / 2}">'
        f'{template.expand(glyph, {**spec, "character": escape(character)})}</g></svg>'
        for character, x, y, w, h in cells)
    width, height = max(x + w for _, x, _, w, _ in cells), max(y + h for _, _, y, _, h in cells)
    yield picture_job(source, image, f'<svg width="{width}" height="{height}">{body}</svg>')
    if spec.get("atlas"):
        return
    glyphs = {
        character: {name: round(length * SCALE)
                    for name, length in zip(("x", "y", "w", "h", "advance"), (*box, _advance(spec, character)))}
        for character, *box in cells}
    table = {"image": image, "lineHeight": glyphs[spec["characters"][0]]["h"], "glyphs": glyphs}
    yield Job(source.path.stem + ".fnt", verbatim, json.dumps(table, ensure_ascii=False).encode())
