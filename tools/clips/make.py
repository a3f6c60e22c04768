#!/usr/bin/python3
"""Makes the invented games' trailers and the kit's loading clip from the games' drawings.

The clips are committed, so only a change to them needs ffmpeg and FluidSynth.
"""

import io
import json
import math
import subprocess
import sys
import tempfile
from functools import partial
from itertools import cycle
from multiprocessing import Pool
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

TOOLS = Path(__file__).resolve().parents[1]
sys.path += [str(TOOLS / "bake"), str(TOOLS / "sound")]

from bake import SYSTEM_FONTS
from drawing import SHARED_DEFS, read_pictures
from synth import RATE, Part, db, fade, normalize, phrase, render, samples

ASSETS = TOOLS.parent / "assets"
STANDINS = ASSETS / "standins"
FRAME_RATE = 24
BEAT = 0.375  # seconds; the pictures move in time with the tune
TRAILER_SECONDS = 32 * BEAT  # one tune
DISSOLVE = BEAT
TRAILER_SIZE = (640, 360)
TRAILER_VIEW = (-720, -405, 1440, 810)  # in the drawings' coordinates
LOADING_SIZE = (320, 320)
LOADING_VIEW = (-400, -420, 800, 800)
LOADING_SECONDS = 8 * BEAT
CREAM, INK = "#FFF4E0", "#5A3833"
TITLE_FONT = SYSTEM_FONTS / "truetype/comfortaa/Comfortaa-Bold.ttf"
CELESTA, MARIMBA, GUITAR, BASS, FLUTE = 8, 12, 24, 32, 73

# Lead instrument, melody, bass line and one chord a bar: eight bars of four beats. The games take turns.
TUNES = [
    (
        FLUTE,
        "G4 C5 E5 G5 | A5:1.5 G5:0.5 E5:2 | F5 A5 F5 C5 | D5:1.5 E5:0.5 D5:2 | "
        "E5 G5 C6 G5 | A5:1.5 G5:0.5 F5:2 | G5 F5 D5 B4 | C5:3",
        "C3 G2 C3 G2 | A2 E2 A2 E2 | F2 C3 F2 C3 | G2 D3 G2 B2 | C3 G2 C3 E2 | F2 C3 F2 A2 | G2 D3 G2 G2 | C3:3",
        "C4+E4+G4 C4+E4+A4 C4+F4+A4 B3+D4+G4 C4+E4+G4 C4+F4+A4 B3+F4+G4 C4+E4+G4"),
    (
        MARIMBA,
        "A5:0.5 G5:0.5 F5 C5 F5 | D5:0.5 F5:0.5 A5 D5:2 | D5:0.5 F5:0.5 G5 F5 D5 | E5 G5 C5:2 | "
        "A5:0.5 G5:0.5 F5 A5 C6 | D6 A5 F5:2 | G5 E5:0.5 D5:0.5 C5 E5 | F5:3",
        "F2 C3 F2 C3 | D3 A2 D3 A2 | G2 D3 G2 D3 | C3 G2 C3 E2 | F2 C3 F2 C3 | D3 A2 D3 A2 | C3 G2 C3 C3 | F2:3",
        "C4+F4+A4 D4+F4+A4 D4+F4+G4 C4+E4+G4 C4+F4+A4 D4+F4+A4 C4+E4+G4 C4+F4+A4"),
]


def layers(folder, view):
    """The back, props and hero of a game's drawing, at a pixel to each unit of `view`."""
    box = " ".join(map(str, view))
    symbols = "".join(f'<symbol id="layer_{name}" viewBox="{box}"><use href="#{name}"/></symbol>'
                      for name in ("back", "props", "hero"))
    drawing = (STANDINS / "games" / f"{folder}.svg").read_text("utf-8")
    with tempfile.NamedTemporaryFile("w", encoding="utf-8") as sheet:
        sheet.write(drawing.replace("</svg>", symbols + "</svg>"))
        sheet.flush()
        pictures = read_pictures(Path(sheet.name), folder, ASSETS / SHARED_DEFS)[-3:]
    return [Image.open(io.BytesIO(picture.rasterise())).convert("RGBA") for picture in pictures]


def hopping(hero, seconds):
    """A hop every two beats, leaning left and right by turns."""
    swing = math.sin(math.pi * seconds / (2 * BEAT))
    return hero.rotate(4 * swing, Image.BICUBIC, translate=(0, -36 * abs(swing)))


def draw_title(picture, title, seconds):
    """The title rises into the picture on a white pill."""
    font = ImageFont.truetype(str(TITLE_FONT), 60)
    rise = 1 - (1 - min(seconds / (2 * BEAT), 1)) ** 3
    x, y = picture.width / 2, picture.height + 50 - 108 * rise
    half = font.getlength(title) / 2 + 50
    pen = ImageDraw.Draw(picture)
    pen.rounded_rectangle((x - half, y - 44, x + half, y + 44), 44, "white")
    pen.text((x, y + 3), title, INK, font, anchor="mm")


def hop_cycle(back, props, hero):
    """The frames of two hops, after which the scene repeats."""
    scenery = Image.alpha_composite(back, props)
    return [Image.alpha_composite(scenery, hopping(hero, number / FRAME_RATE))
            for number in range(round(4 * BEAT * FRAME_RATE))]


def shot(game, hops, seconds):
    picture = hops[round(seconds * FRAME_RATE) % len(hops)].convert("RGB")
    draw_title(picture, game["title"], seconds)
    # The camera creeps in towards the bottom centre, where the title is.
    closer = 0.08 * seconds / TRAILER_SECONDS
    width, height = picture.size
    box = (width * closer / 2, height * closer, width * (1 - closer / 2), height)
    return picture.resize(TRAILER_SIZE, Image.BICUBIC, box)


def trailer_frame(game, hops, seconds):
    """The end dissolves into the beginning, so that a looping trailer has no cut."""
    picture = shot(game, hops, seconds)
    share = (seconds - TRAILER_SECONDS + DISSOLVE) / DISSOLVE
    return Image.blend(picture, shot(game, hops, 0), share) if share > 0 else picture


def loading_frame(hero, seconds):
    picture = Image.new("RGBA", hero.size, CREAM)
    picture.alpha_composite(hopping(hero, seconds))
    return picture.convert("RGB").resize(LOADING_SIZE, Image.LANCZOS)


def arrangement(lead, melody, bass, chords):
    offbeats = " ".join(f"r {chord} r {chord}" for chord in chords.split())
    return [Part(lead, phrase(melody, BEAT)), Part(BASS, phrase(bass, BEAT), volume=90),
            Part(GUITAR, phrase(offbeats, BEAT, velocity=70), volume=75, pan=0.3)]


def encode(path, frame_at, seconds, parts, peak):
    sound = fade(normalize(render(parts)[:samples(seconds)]), 0.005, BEAT) * peak
    frames = [frame_at(number / FRAME_RATE) for number in range(round(seconds * FRAME_RATE))]
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile() as audio:
        sound.astype("<f4").tofile(audio.name)
        subprocess.run(
            ["ffmpeg", "-y", "-v", "error",
             "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", "{}x{}".format(*frames[0].size), "-r", str(FRAME_RATE), "-i", "-",
             "-f", "f32le", "-ar", str(RATE), "-ac", "2", "-i", audio.name,
             "-c:v", "libx264", "-crf", "27", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "64k",
             "-movflags", "+faststart", "-fflags", "+bitexact", path],
            input=b"".join(frame.tobytes() for frame in frames), check=True)
    print(f"{path.relative_to(ASSETS)}: {seconds:.1f} s, {path.stat().st_size // 1024} KB")


def make_trailer(game, tune):
    frame_at = partial(trailer_frame, game, hop_cycle(*layers(game["folder"], TRAILER_VIEW)))
    encode(STANDINS / "trailers" / game["trailer"], frame_at, TRAILER_SECONDS, arrangement(*tune), db(-8))


def main():
    games = json.loads((STANDINS / "catalogue.json").read_text("utf-8"))["games"]
    with Pool(4) as pool:
        pool.starmap(make_trailer, zip(games, cycle(TUNES)))
    chime = [Part(CELESTA, phrase("C5 E5 G5 C6 A5 G5:2", BEAT))]
    encode(ASSETS / "Kibu/Views/InterLoading/loading.mp4", partial(loading_frame, layers("gift", LOADING_VIEW)[-1]),
           LOADING_SECONDS, chime, db(-18))


if __name__ == "__main__":
    main()
