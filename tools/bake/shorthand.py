"""Rewrites our additions to SVG (`at`, `<title-text>`, `<rim>`, emoji) as plain SVG."""

import base64
from xml.etree.ElementTree import SubElement

import typeface
from job import BakeError

_EMOJI_BOX = {"x": "-53", "y": "-50", "width": "106", "height": "100"}


def rewrite(root):
    for element in list(root.iter()):
        element.tag = element.tag.rpartition("}")[2]
        if "at" in element.attrib:
            _place(element)
        if element.tag in _ELEMENTS:
            _ELEMENTS[element.tag](element)


def _add(parent, tag, text=None, **attributes):
    SubElement(parent, tag, {name.replace("_", "-"): str(value) for name, value in attributes.items()}).text = text


def _place(element):
    given = element.attrib.pop("at").split()
    if not 2 <= len(given) <= 4:
        raise BakeError(f'at="{" ".join(given)}" should be "x y [scale [degrees]]"')
    x, y, scale, degrees = given + ["1", "0"][len(given) - 2:]
    element.set("transform", f"translate({x} {y}) rotate({degrees}) scale({scale}) {element.get('transform', '')}")


def _title_text(element):
    take = element.attrib.pop
    text, font, size = element.text or "", take("font", "serif"), float(take("size"))
    if fit := take("fit", None):
        size = min(size, float(fit) / sum(typeface.advance(character, font) for character in text))
    fill, outline = take("fill", "url(#title-gold)"), take("outline", "#4a1a04")
    weight = size * float(take("weight", 0.2))
    common = dict(x=take("x", 0), y=take("y", 0), font_size=size, font_family=typeface.FAMILIES[font],
                  font_weight="bold", text_anchor=take("anchor", "middle"), stroke_linejoin="round")
    element.tag, element.text = "g", None
    if outline != "none":
        _add(element, "text", text, fill=outline, stroke=outline, stroke_width=weight,
             filter="url(#shadow)" if size >= 30 else "url(#shadow-small)", **common)
    if edge := take("edge", None):
        _add(element, "text", text, fill=edge, stroke=edge, stroke_width=weight * 0.45, **common)
    _add(element, "text", text, fill=fill, stroke=fill, stroke_width=size / 50, **common)


def _rim(element):
    take = element.attrib.pop
    x, y, width, height, rx = (float(take(name, 0)) for name in ("x", "y", "width", "height", "rx"))
    weight = float(take("weight", 5))
    box = dict(x=x, y=y, width=width, height=height, rx=rx)
    element.tag = "g"
    _add(element, "rect", fill=take("fill", "none"), stroke="#4a2406", stroke_width=weight * 1.6, **box)
    _add(element, "rect", fill="none", stroke=take("stroke", "url(#gold)"), stroke_width=weight, **box)
    _add(element, "rect", x=x + weight, y=y + weight, width=width - 2 * weight, height=height - 2 * weight,
         rx=max(rx - weight, 0), fill="none", stroke="#fff", opacity=0.3)


def _image(element):
    scheme, _, emoji = element.get("href", "").partition(":")
    if scheme != "emoji":
        raise BakeError(f"missing image {element.get('href')!r}: only emoji can be referred to")
    given = {name: element.attrib.pop(name) for name in _EMOJI_BOX if name in element.attrib}
    del element.attrib["href"]
    element.tag = "g"  # rsvg-convert misjudges the bounds of an image that has its own transform and filter
    _add(element, "image", href="data:image/png;base64," + base64.b64encode(typeface.emoji_png(emoji)).decode(),
         **(given if "width" in given else _EMOJI_BOX))


_ELEMENTS = {"title-text": _title_text, "rim": _rim, "image": _image}
