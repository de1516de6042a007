"""Pictures and picture families: links an SVG with the kit entries it uses, and rasterises it."""

import functools
import itertools
import json
import re
from xml.etree import ElementTree

import shorthand
import template
from job import BakeError, Job, run

SCALE = 1.5
_REFERENCE = re.compile(r'(?:url\(#|href="#)([^)"]+)')


def png(svg):
    return run(["rsvg-convert", "--zoom", str(SCALE)], svg)


def jpeg(svg):
    return run(["pnmtojpeg", "-quality=90", "-optimize"], run(["pngtopnm", "-mix", "-background=black"], png(svg)))


def _parse(text):
    try:
        root = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        raise BakeError(error) from None
    shorthand.rewrite(root)
    return root


def _markup(element):
    return ElementTree.tostring(element, encoding="unicode").strip()


def _ids(element):
    return [each.get("id") for each in element.iter() if "id" in each.attrib]


@functools.cache
def _kit(path):
    """Maps every id in a kit to the markup of the top-level entry that holds it."""
    try:
        entries = {}
        for entry in _parse(template.expand(path.read_text(), {})):
            markup = _markup(entry)
            for name in _ids(entry):
                if name in entries:
                    raise BakeError(f"#{name} is defined twice")
                entries[name] = markup
        return entries
    except BakeError as error:
        raise BakeError(f"in {path}: {error}") from None


def _used_entries(root, kits):
    known, wanted, entries = set(_ids(root)), _REFERENCE.findall(_markup(root)), {}
    while wanted:
        name = wanted.pop()
        if name in known:
            continue
        known.add(name)
        markup = next((kit[name] for kit in kits if name in kit), None)
        if markup is None:
            raise BakeError(f"#{name} is not defined here or in a kit")
        entries[markup] = True
        wanted += _REFERENCE.findall(markup)
    return "".join(entries)


def picture_job(source, output, text):
    """The job for one expanded SVG text. Its recipe stands alone, so unused kit entries never affect it."""
    root = _parse(text)
    if not {"width", "height"} <= root.attrib.keys():
        raise BakeError("<svg> needs a width and a height")
    for element in root.iter():
        if not re.fullmatch(r"none|url\(#.+\)", element.get("filter", "none")) or element.tag == "feDropShadow":
            raise BakeError(f"unknown filter {element.get('filter', element.tag)!r}")
    borrowed = [source.locate(element.attrib.pop("href")) for element in root.findall("kit")]
    entries = _used_entries(root, [_kit(path) for path in borrowed + source.kits])
    root.set("xmlns", "http://www.w3.org/2000/svg")
    svg = _markup(root).removesuffix("</svg>") + f"<defs>{entries}</defs></svg>" if entries else _markup(root)
    return Job(output, jpeg if output.endswith(".jpg") else png, svg.encode(), str(SCALE))


def template_text(source, value):
    """A template is named by its file, or written in place as one string or a list of lines."""
    text = "\n".join(value) if isinstance(value, list) else value
    return text if text.startswith("<") else source.locate(text).read_text()


def plan_picture(source):
    stem = source.path.stem
    yield picture_job(source, stem if stem.endswith(".jpg") else stem + ".png",
                      template.expand(source.path.read_text(), {}))


def plan_family(source):
    document = json.loads(source.path.read_text())
    for family in document if isinstance(document, list) else [document]:
        text = template_text(source, family["template"])
        for values in _members(family):
            output = template.expand(family["output"], values)
            try:
                yield picture_job(source, output, template.expand(text, values))
            except BakeError as error:
                raise BakeError(f"{output}: {error}") from None


def _members(family):
    rows = [row if isinstance(row, dict) else dict(zip(family["columns"], row)) for row in family.get("rows", [{}])]
    axes = {name: range(axis["from"], axis["to"] + 1) if isinstance(axis, dict) else axis
            for name, axis in family.get("cross", {}).items()}
    for (index, row), point in itertools.product(enumerate(rows), itertools.product(*axes.values())):
        yield {"row": index, **family.get("defaults", {}), **row, **dict(zip(axes, point))}
