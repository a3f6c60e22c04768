#!/usr/bin/python3
"""Draws the pictures of some SVG files on one labelled contact sheet; a small cross marks each pivot."""

import argparse
import io
import math
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from bake import SYSTEM_FONTS
from drawing import SHARED_DEFS, BakeError, Picture, read_pictures

ASSETS = Path(__file__).resolve().parents[2] / "assets"
SHEET_WIDTH = 1800
GAP = 12
LABEL_HEIGHT = 36
NARROWEST_CELL = 110
CROSS = 5


def contact_sheet(pictures, background, largest):
    with ThreadPoolExecutor() as pool:
        images = [Image.open(io.BytesIO(png)).convert("RGBA") for png in pool.map(Picture.rasterise, pictures)]
    places, x, y, bottom = [], GAP, GAP, 0
    for image in images:
        image.thumbnail((largest, largest), Image.LANCZOS)
        if x + max(image.width, NARROWEST_CELL) + GAP > SHEET_WIDTH and x > GAP:
            x, y = GAP, bottom
        places.append((x, y + LABEL_HEIGHT))
        x += max(image.width, NARROWEST_CELL) + GAP
        bottom = max(bottom, y + LABEL_HEIGHT + image.height + GAP)

    sheet = Image.new("RGBA", (SHEET_WIDTH, bottom), background)
    pen = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(str(SYSTEM_FONTS / "truetype/noto/NotoSans-Regular.ttf"), 13)
    for picture, image, (x, y) in zip(pictures, images, places):
        left, top, width, height = picture.box
        pen.text((x, y - LABEL_HEIGHT), f"{picture.name.split('/')[-1]}\n{width:g} x {height:g}", "#222", font, spacing=1)
        pen.rectangle((x - 1, y - 1, x + image.width, y + image.height), outline="#AAB4BE")
        sheet.alpha_composite(image, (x, y))
        pivot_x, pivot_y = x - left / width * image.width, y - top / height * image.height
        pen.line((pivot_x - CROSS, pivot_y, pivot_x + CROSS, pivot_y), "#E0007A")
        pen.line((pivot_x, pivot_y - CROSS, pivot_x, pivot_y + CROSS), "#E0007A")
    return sheet.convert("RGB")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("files", type=Path, nargs="+")
    parser.add_argument("-o", "--output", type=Path, required=True)
    parser.add_argument("--background", default="#DDE6EE")
    parser.add_argument("--largest", type=int, help="longest side of a picture on the sheet, in pixels")
    arguments = parser.parse_args()
    try:
        pictures = [each for path in arguments.files for each in read_pictures(path, path.stem, ASSETS / SHARED_DEFS)]
        largest = arguments.largest or SHEET_WIDTH // min(6, math.ceil(math.sqrt(len(pictures)))) - 2 * GAP
        contact_sheet(pictures, arguments.background, largest).save(arguments.output)
    except BakeError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
