"""Reads an SVG file as a list of pictures, each a self-contained document that can be rasterised."""

import copy
import re
import subprocess
import xml.etree.ElementTree as ET
from dataclasses import dataclass

import cache

SVG = "{http://www.w3.org/2000/svg}"
SHARED_DEFS = "shared_defs.svg"
PIXELS_PER_UNIT = 540
LARGEST_SIDE = 4096
FRAME_ATTRIBUTES = {"id", "viewBox", "width", "height", "x", "y", "preserveAspectRatio", "version", "overflow"}
URL_REFERENCE = re.compile(r"""url\(\s*['"]?#([^)'"\s]+)""")

ET.register_namespace("", SVG[1:-1])


class BakeError(Exception):
    """A fault in a source file; the message names the file."""


@dataclass
class Picture:
    name: str
    source: str
    document: bytes
    box: tuple  # The viewBox: left, top, width, height.
    pixels: tuple  # The baked width and height.
    pixels_per_unit: float
    border: tuple
    alone: bool
    export: str

    def rasterise(self):
        """The picture as PNG bytes."""
        return cache.cached(cache.digest(self.document) + ".png", self._convert)

    def _convert(self):
        result = subprocess.run(["rsvg-convert"], input=self.document, capture_output=True, check=False)
        if result.returncode != 0:
            raise BakeError(f"{self.source}: {self.name}: {result.stderr.decode(errors='replace').strip()}")
        return result.stdout


def _parse(path):
    try:
        root = ET.parse(path).getroot()
    except (ET.ParseError, OSError) as error:
        raise BakeError(f"{path}: {error}") from None
    for element in root.iter():
        if not element.tag.startswith("{"):
            element.tag = SVG + element.tag
    return root


def _definitions(root):
    for child in root:
        yield from child if child.tag == SVG + "defs" else [child]


def _by_id(definitions):
    return {inner.get("id"): inner for outer in definitions for inner in outer.iter() if inner.get("id")}


def _references(element):
    for inner in element.iter():
        yield from URL_REFERENCE.findall(inner.text or "")
        for key, value in inner.items():
            if key.endswith("href") and value.startswith("#"):
                yield value[1:]
            yield from URL_REFERENCE.findall(value)


def _needed(body, library):
    """Only what the picture uses, so that editing one picture of a sheet leaves the others cached."""
    known = set(_by_id([body]))
    needed, pending = [], [body]
    while pending:
        for name in _references(pending.pop()):
            if name in known:
                continue
            if name not in library:
                raise ValueError(f"nothing has the id '{name}'")
            known.update(_by_id([library[name]]))
            needed.append(library[name])
            pending.append(library[name])
    return needed


def _group(element):
    """An empty group with the element's presentation attributes."""
    kept = {k: v for k, v in element.items() if k not in FRAME_ATTRIBUTES and not k.startswith("data-")}
    return ET.Element(SVG + "g", kept)


def _numbers(attributes, key, count, default=""):
    values = tuple(float(part) for part in attributes.get(key, default).replace(",", " ").split())
    if len(values) != count:
        raise ValueError(f"{key} needs {count} number(s)")
    return values


def _document(body, library, box, pixels):
    root = ET.Element(SVG + "svg", {
        "viewBox": " ".join(map(str, box)), "width": str(pixels[0]), "height": str(pixels[1]),
        "preserveAspectRatio": "none", "stroke-linejoin": "round", "stroke-linecap": "round"})
    ET.SubElement(root, SVG + "defs").extend(copy.copy(each) for each in _needed(body, library))
    root.append(body)
    return ET.tostring(root)


def _picture(path, name, attributes, body, library):
    try:
        box = _numbers(attributes, "viewBox", 4)
        (density,) = _numbers(attributes, "data-density", 1, "1")
        (pixels_per_unit,) = _numbers(attributes, "data-ppu", 1, str(PIXELS_PER_UNIT))
        if min(box[2], box[3], density, pixels_per_unit) <= 0:
            raise ValueError("the size, data-density and data-ppu must be above 0")
        pixels = tuple(max(1, round(side * density)) for side in box[2:])
        if max(pixels) > LARGEST_SIDE:
            raise ValueError(f"larger than {LARGEST_SIDE} pixels; lower its data-density")
        export = attributes.get("data-export", "")
        if export not in ("", "png", "jpg"):
            raise ValueError("data-export is png or jpg")
        return Picture(name, str(path), _document(body, library, box, pixels), box, pixels, pixels_per_unit,
                       _numbers(attributes, "data-border", 4, "0 0 0 0"),
                       attributes.get("data-alone") == "true", export)
    except ValueError as error:
        raise BakeError(f"{path}: {name}: {error}") from None


def read_pictures(path, name, shared_defs):
    """The pictures of the file at `path`, whose asset name is `name`."""
    root = _parse(path)
    library = _by_id(_definitions(_parse(shared_defs))) if shared_defs.exists() else {}
    library.update(_by_id(_definitions(root)))
    if root.get("viewBox"):
        body = _group(root)
        body.extend(root)
        return [_picture(path, name, root.attrib, body, library)]

    pictures = []
    styles = [each for each in _definitions(root) if each.tag == SVG + "style"]
    for symbol in root.findall(SVG + "symbol"):
        if not symbol.get("id"):
            raise BakeError(f"{path}: a symbol has no id")
        body, content = _group(root), _group(symbol)
        content.extend(symbol)
        body.extend([*styles, content])
        attributes = {**root.attrib, **symbol.attrib}
        own_name = symbol.get("data-name", f"{name}/{symbol.get('id')}")
        pictures.append(_picture(path, own_name, attributes, body, library))
    if not pictures:
        raise BakeError(f"{path}: neither a viewBox on the root nor a symbol below it")
    return pictures
