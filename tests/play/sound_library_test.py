"""The real game in a real window loads its sound library with the sound device: with the library it opens the
device, and with a library that lacks what it needs, or is no library, it plays on in silence and says why.

usage: sound_library_test.py BUILD_FOLDER EMPTY_LIBRARY
"""

import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 640, 360
PATIENCE = 180  # seconds for the game to show its first picture
HEARING = 30  # seconds for the sound device's thread to say how it went
SETTLING = 3  # seconds after the first picture, in which an opened device would have been reported lost
GLANCE = 0.2  # seconds between two looks
NO_SERVERS = {"servers": {"handshakes": "http://127.0.0.1:1/"}}
LIBRARY = "libSDL2_mixer-2.0.so.0"
SILENT = "so the game is silent"


def has_picture(folder):
    """Whether anything but black is on the virtual screen."""
    dump = (folder / "Xvfb_screen0").read_bytes()
    header_size, = struct.unpack_from(">I", dump, 0)
    colour_count, = struct.unpack_from(">I", dump, 76)
    start = header_size + colour_count * 12
    return any(dump[start:start + WIDTH * HEIGHT * 4])


def wait_for(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            sys.exit(what)
        time.sleep(GLANCE)


def play(build, folder, library_folder):
    """Plays until the sound's fate is known, then closes the game; gives its log."""
    settings = folder / "settings.json"
    settings.write_text(json.dumps(NO_SERVERS))
    log_path = folder / "game.log"
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
                               "-fbdir", folder], stdout=subprocess.PIPE, text=True)
    with server, log_path.open("w") as log:
        display = server.stdout.readline().strip()  # printed once it is ready
        if not display:
            sys.exit("Xvfb did not start")
        # The dummy driver is a sound device that every machine has.
        environment = dict(os.environ, DISPLAY=f":{display}", SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        if library_folder:
            environment["LD_LIBRARY_PATH"] = str(library_folder)
        command = [build / "kibu", "--size", f"{WIDTH}x{HEIGHT}", "--settings", settings, "--data-dir",
                   folder / "data"]
        with subprocess.Popen(command, env=environment, stdout=log, stderr=subprocess.STDOUT) as game:
            try:
                wait_for(lambda: game.poll() is not None or has_picture(folder), PATIENCE,
                         "the game showed nothing")
                if library_folder:
                    wait_for(lambda: game.poll() is not None or SILENT in log_path.read_text(), HEARING,
                             f"the game did not say that it is silent:\n{log_path.read_text()}")
                else:
                    time.sleep(SETTLING)
                if game.poll() is not None:
                    sys.exit(f"the game ended with status {game.returncode}:\n{log_path.read_text()}")
                game.terminate()  # a request to quit, as when the window is closed
                game.wait(timeout=60)
            finally:
                game.kill()
                server.kill()
    if game.returncode != 0:
        sys.exit(f"the game ended with status {game.returncode}:\n{log_path.read_text()}")
    return log_path.read_text()


def check(build, empty_library):
    with tempfile.TemporaryDirectory() as temporary:
        log = play(build, Path(temporary), None)
        if SILENT in log:
            sys.exit(f"with its sound library the game is silent:\n{log}")
    print("with the library ok", flush=True)
    for case, make, reason in [
            ("lacking what it needs", lambda path: shutil.copyfile(empty_library, path), "lacks Mix_"),
            ("no library", lambda path: path.write_bytes(b"not a library\n"), "cannot be loaded")]:
        with tempfile.TemporaryDirectory() as temporary:
            folder = Path(temporary)
            (folder / "libraries").mkdir()
            make(folder / "libraries" / LIBRARY)
            log = play(build, folder, folder / "libraries")
            if reason not in log:
                sys.exit(f"with a sound library {case}, the log does not say so:\n{log}")
        print(case, "ok", flush=True)


if __name__ == "__main__":
    check(Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve())
