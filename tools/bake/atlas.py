"""Packs the pictures of one folder into texture pages.

A page file is one Zstandard stream of premultiplied RGBA rows, top row first, one mipmap level after another.
The index, which src/platform/render/picture_index.cpp reads, has a line for each page followed by a line for
each picture on it; tabs part the three fields of a line:

    page     FILE   width height levels
    picture  NAME   width height pivot(2) pixels-per-unit border(4) opaque drawn(4) uv(4) count patches(4 each)

Rectangles are left, bottom, right, top in the drawing's pixels from its bottom left. `drawn` is what remains
after trimming, `uv` its place on the page, and the patches, if any, cover its visible parts more tightly.
"""

import io
import subprocess
from dataclasses import dataclass

import numpy as np
from PIL import Image

from drawing import BakeError, Picture

LEVELS = 4
CELL = 1 << (LEVELS - 1)  # One texel of the smallest level: pictures that share none never bleed.
PADDING = CELL // 2
PAGE_SIDE = 2048
LARGEST_SHARED_AREA = PAGE_SIDE * PAGE_SIDE // 4
FILTER_MARGIN = 2  # Clear pixels kept round the visible ones, for the filter to fade into.
PATCH_SIDE = 32
SMALLEST_PATCHED_AREA = 256 * 256
PATCHES_WORTHWHILE = 0.85  # Patches that cover more of the picture than this save too little.


@dataclass
class Cutout:
    """The visible part of a picture, and its place on a page."""
    picture: Picture
    pixels: np.ndarray
    left: int
    top: int
    x: int = 0
    y: int = 0

    @property
    def width(self):
        return self.pixels.shape[1]

    @property
    def height(self):
        return self.pixels.shape[0]

    @property
    def cells(self):
        return tuple(-(-(side + 2 * PADDING) // CELL) for side in (self.width, self.height))

    @property
    def needs_own_page(self):
        too_large = self.width * self.height > LARGEST_SHARED_AREA or max(self.cells) * CELL > PAGE_SIDE
        return self.picture.alone or too_large


def _cut_out(picture):
    image = Image.open(io.BytesIO(picture.rasterise())).convert("RGBA")
    box = (0, 0, *image.size)
    if not picture.alone:
        left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
        box = (max(0, left - FILTER_MARGIN), max(0, top - FILTER_MARGIN),
               min(image.width, right + FILTER_MARGIN), min(image.height, bottom + FILTER_MARGIN))
    part = image.crop(box).convert("RGBa")
    pixels = np.frombuffer(part.tobytes(), np.uint8).reshape(part.height, part.width, 4)
    return Cutout(picture, pixels, box[0], box[1])


def _place(skyline, cutout):
    """Puts the cutout as near the top of the page as it fits; false when the page is full."""
    columns, rows = cutout.cells
    tops = np.lib.stride_tricks.sliding_window_view(skyline, columns).max(axis=1)
    column = int(tops.argmin())
    row = int(tops[column])
    if row + rows > len(skyline):
        return False
    skyline[column:column + columns] = row + rows
    cutout.x, cutout.y = column * CELL + PADDING, row * CELL + PADDING
    return True


def _compose(cutouts):
    """The page, with each picture's edge pixels repeated into its padding."""
    width = max(each.x - PADDING + each.cells[0] * CELL for each in cutouts)
    height = max(each.y - PADDING + each.cells[1] * CELL for each in cutouts)
    page = np.zeros((height, width, 4), np.uint8)
    for each in cutouts:
        across, down = (count * CELL for count in each.cells)
        padding = ((PADDING, down - each.height - PADDING), (PADDING, across - each.width - PADDING), (0, 0))
        x, y = each.x - PADDING, each.y - PADDING
        page[y:y + down, x:x + across] = np.pad(each.pixels, padding, mode="edge")
    return page


def _pages(cutouts):
    """Yields the pixels of each page and the cutouts on it."""
    yield from ((each.pixels, [each]) for each in cutouts if each.needs_own_page)
    waiting = sorted((each for each in cutouts if not each.needs_own_page), key=lambda c: (-c.height, -c.width))
    while waiting:
        skyline = np.zeros(PAGE_SIDE // CELL, int)
        placed, left_over = [], []
        for each in waiting:
            (placed if _place(skyline, each) else left_over).append(each)
        yield _compose(placed), placed
        waiting = left_over


def _encode(pixels):
    """The page file and its number of levels."""
    levels = [Image.frombytes("RGBa", (pixels.shape[1], pixels.shape[0]), pixels.tobytes())]
    while len(levels) < LEVELS and min(levels[-1].size) > 1:
        levels.append(levels[-1].resize((levels[-1].width // 2, levels[-1].height // 2), Image.BOX))
    raw = b"".join(level.tobytes() for level in levels)
    return subprocess.run(["zstd", "-5", "-c"], input=raw, capture_output=True, check=True).stdout, len(levels)


def _patches(cutout):
    """Rectangles (left, top, right, bottom) that leave out a large picture's empty parts."""
    area = cutout.width * cutout.height
    if area < SMALLEST_PATCHED_AREA:
        return []
    visible = cutout.pixels[:, :, 3] > 0
    done, growing = [], {}
    for top in range(0, cutout.height, PATCH_SIDE):
        bottom = min(top + PATCH_SIDE, cutout.height)
        columns = visible[max(0, top - PADDING):bottom + PADDING].any(axis=0)
        used = [columns[max(0, x - PADDING):x + PATCH_SIDE + PADDING].any()
                for x in range(0, cutout.width, PATCH_SIDE)]
        edges = np.minimum(np.flatnonzero(np.diff([0, *map(int, used), 0])) * PATCH_SIDE, cutout.width).tolist()
        spans = {span: growing.pop(span, top) for span in zip(edges[::2], edges[1::2])}
        done += [(left, start, right, top) for (left, right), start in growing.items()]
        growing = spans
    done += [(left, start, right, cutout.height) for (left, right), start in growing.items()]
    covered = sum((right - left) * (bottom - top) for left, top, right, bottom in done)
    return done if covered < area * PATCHES_WORTHWHILE else []


def _index_line(cutout, page_width, page_height):
    picture = cutout.picture
    box_left, box_top, width, height = picture.box
    across, down = width / picture.pixels[0], height / picture.pixels[1]

    def in_drawing(left, top, right, bottom):
        return ((cutout.left + left) * across, height - (cutout.top + bottom) * down,
                (cutout.left + right) * across, height - (cutout.top + top) * down)

    patches = _patches(cutout)
    numbers = [width, height, -box_left / width, (box_top + height) / height, picture.pixels_per_unit,
               *picture.border, int(cutout.pixels[:, :, 3].min() == 255),
               *in_drawing(0, 0, cutout.width, cutout.height),
               cutout.x / page_width, (cutout.y + cutout.height) / page_height,
               (cutout.x + cutout.width) / page_width, cutout.y / page_height,
               len(patches), *(number for patch in patches for number in in_drawing(*patch))]
    return f"picture\t{picture.name}\t{' '.join(f'{number:.7g}' for number in numbers)}\n"


def _export(picture):
    if picture.export == "png":
        return picture.rasterise()
    image = Image.open(io.BytesIO(picture.rasterise())).convert("RGBA")
    output = io.BytesIO()
    Image.alpha_composite(Image.new("RGBA", image.size, "white"), image).convert("RGB").save(output, "JPEG", quality=90)
    return output.getvalue()


def pack(folder, pictures):
    """The files to write, as {name: bytes}, and the folder's lines of the index."""
    names = set()
    for picture in pictures:
        if picture.name in names:
            raise BakeError(f"{picture.source}: two pictures are named {picture.name}")
        names.add(picture.name)

    files = {f"{each.name}.{each.export}": _export(each) for each in pictures if each.export}
    index = ""
    for number, (pixels, cutouts) in enumerate(_pages([_cut_out(each) for each in pictures if not each.export])):
        name = (folder / f"{number}.page").as_posix()
        height, width = pixels.shape[:2]
        files[name], levels = _encode(pixels)
        index += f"page\t{name}\t{width} {height} {levels}\n"
        index += "".join(_index_line(each, width, height) for each in cutouts)
    return files, index
