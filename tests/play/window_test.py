"""The real game in a real window goes from the menu into the kitchen by mouse clicks.

usage: window_test.py BUILD_FOLDER [WxH]

An upright window shows the game sideways between bars, and takes its clicks there all the same.

playtest tells what each level looks like and where its button is. The test watches a virtual screen and clicks
on what it recognises there, so the speed of the machine does not matter.
"""

import contextlib
import json
import os
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import numpy
from PIL import Image

WIDTH, HEIGHT = 640, 360
WAY = [("Menu", "BtnPlay"), ("Start", "BtnKichen"), ("Kitchen", None)]
PATIENCE = 180  # seconds for each step
GLANCE = 0.3  # seconds between two looks
SAME_COLOUR = 12  # of 255
SAME_PICTURE = 0.7  # the share of pixels; the rest may be moving
# Nothing listens there, so no ad comes between two levels.
NO_SERVERS = {"servers": {"handshakes": "http://127.0.0.1:1/"}}


def size():
    return f"{WIDTH}x{HEIGHT}"


def rehearse(build, folder, level):
    """The level's picture, and where its touchable things are."""
    shot = folder / f"{level}.png"
    command = [build / "playtest", "--offline", "--size", size(), "--level", level, "-e", f"wait 2; shot {shot}; state"]
    state = json.loads(subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout.splitlines()[-1])
    places = {thing["name"]: (thing["x"], thing["y"]) for thing in state["touchable"]}
    return numpy.asarray(Image.open(shot).convert("RGB"), dtype=int), places


@contextlib.contextmanager
def running(command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()
            try:
                process.wait(PATIENCE)
            finally:
                process.kill()


def likeness(folder, picture):
    """The share of the virtual screen's pixels that are as in the picture."""
    dump = (folder / "Xvfb_screen0").read_bytes()
    header_size, = struct.unpack_from(">I", dump, 0)
    colour_count, = struct.unpack_from(">I", dump, 76)
    pixels = numpy.frombuffer(dump, numpy.uint8, WIDTH * HEIGHT * 4, header_size + colour_count * 12)
    screen = pixels.reshape(HEIGHT, WIDTH, 4)[:, :, 2::-1]
    return (abs(screen - picture).max(axis=2) <= SAME_COLOUR).mean()


def walk(game, environment, folder, rehearsed):
    shown, click = None, None
    for (level, button), (picture, places) in zip(WAY, rehearsed):
        deadline = time.monotonic() + PATIENCE
        while (share := likeness(folder, picture)) < SAME_PICTURE:
            if game.poll() is not None:
                sys.exit(f"the game ended with status {game.returncode} before {level}")
            if time.monotonic() > deadline:
                sys.exit(f"{level} did not appear: {share:.0%} of the screen looks like it")
            # A button takes no click while it slides in, so it is clicked for as long as its level shows.
            if click and likeness(folder, shown) >= SAME_PICTURE:
                subprocess.run(["xdotool", "mousemove", *map(str, click), "click", "1"], env=environment, check=True)
            time.sleep(GLANCE)
        print(f"{level}: {share:.0%} alike", flush=True)
        shown, click = picture, button and places[button]


def play(build, folder):
    rehearsed = [rehearse(build, folder, level) for level, _ in WAY]
    settings = folder / "settings.json"
    settings.write_text(json.dumps(NO_SERVERS))
    server_command = ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"{size()}x24", "-fbdir", folder]
    with running(server_command, stdout=subprocess.PIPE, text=True) as server:
        display = server.stdout.readline().strip()  # printed once it is ready
        if not display:
            sys.exit("Xvfb did not start")
        environment = dict(os.environ, DISPLAY=f":{display}", SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        command = [build / "kibu", "--size", size(), "--settings", settings, "--data-dir", folder / "data"]
        with running(command, env=environment) as game:
            walk(game, environment, folder, rehearsed)
        if game.returncode != 0:
            sys.exit(f"asked to close, the game ended with status {game.returncode}")


if __name__ == "__main__":
    if len(sys.argv) > 2:
        WIDTH, HEIGHT = map(int, sys.argv[2].split("x"))
    with tempfile.TemporaryDirectory() as temporary:
        play(Path(sys.argv[1]).resolve(), Path(temporary))
