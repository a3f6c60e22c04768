#!/usr/bin/python3
"""Plays to a telling moment of every level and kit screen, and lays the screenshots out as the README's sheets."""

import argparse
import json
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image, ImageDraw

from moments import GATE, SHEETS

ROOT = Path(__file__).resolve().parents[2]
# In pixels.
TILE = (640, 360)
GAP = 14
CORNER = 16
COLUMNS = 3
PAPER = "#E6DCFA"
MOST_BYTES = 900_000


def play(build, level, script):
    run = subprocess.run([build / "playtest", "--level", level, "-e", script], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"{level}: {run.stderr.strip()}")
    return run.stdout


def solve_gate(build, level, script):
    """Runs repeat exactly, so a rehearsal up to the parents' gate tells which answer to tap."""
    if GATE not in script:
        return script
    texts = json.loads(play(build, level, script.partition(GATE)[0] + "state"))["texts"]
    first, second, *answers = [int(text) for text in texts if text.isdigit()]
    return script.replace(GATE, f"tap ButAnswer{answers.index(first + second)}")


def shoot(build, level, script, file):
    play(build, level, f"{solve_gate(build, level, script)}; shot {file}")
    return Image.open(file).convert("RGB").resize(TILE, Image.LANCZOS)


def rounded_mask():
    smoothing = 4
    mask = Image.new("L", (TILE[0] * smoothing, TILE[1] * smoothing))
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, *mask.size), CORNER * smoothing, fill=255)
    return mask.resize(TILE, Image.LANCZOS)


def lay_out(tiles):
    width, height = TILE[0] + GAP, TILE[1] + GAP
    rows = -(-len(tiles) // COLUMNS)
    sheet = Image.new("RGB", (GAP + COLUMNS * width, GAP + rows * height), PAPER)
    mask = rounded_mask()
    for index, tile in enumerate(tiles):
        row, column = divmod(index, COLUMNS)
        sheet.paste(tile, (GAP + column * width, GAP + row * height), mask)
    return sheet


def save(sheet, file):
    for quality in range(90, 40, -2):
        sheet.save(file, quality=quality, optimize=True, progressive=True)
        if file.stat().st_size < MOST_BYTES:
            print(f"{file}: {file.stat().st_size // 1000} KB")
            return
    sys.exit(f"{file} does not fit in {MOST_BYTES} bytes")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", type=Path, default=ROOT / "build", help="the folder that holds playtest")
    parser.add_argument("--keep", type=Path, metavar="FOLDER", help="keep the full-size screenshots there")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as scratch, ThreadPoolExecutor(max_workers=4) as pool:
        folder = args.keep or Path(scratch)
        folder.mkdir(parents=True, exist_ok=True)
        for sheet, moments in SHEETS.items():
            shots = [pool.submit(shoot, args.build.resolve(), level, script, folder / f"{sheet}_{name}.png")
                     for name, level, script in moments]
            save(lay_out([shot.result() for shot in shots]), ROOT / "docs" / "screenshots" / f"{sheet}.jpg")


if __name__ == "__main__":
    main()
