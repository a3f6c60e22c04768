"""The real game in a real window loads its sound library with the sound device: with the library it opens the
device, and with a library that lacks what it needs, or is no library, it plays on in silence and says why.

usage: sound_library_test.py BUILD_FOLDER EMPTY_LIBRARY
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from real_window import HEIGHT, WIDTH, has_picture, start_x_server, wait_for

PATIENCE = 180  # seconds for the game to show its first picture
HEARING = 30  # seconds for the sound device's thread to say how it went
SETTLING = 3  # seconds after the first picture, in which an opened device would have been reported lost
NO_SERVERS = {"servers": {"handshakes": "http://127.0.0.1:1/"}}
LIBRARY = "libSDL2_mixer-2.0.so.0"
SILENT = "so the game is silent"


def play(build, folder, library_folder):
    """Plays until the sound's fate is known, then closes the game; gives its log."""
    settings = folder / "settings.json"
    settings.write_text(json.dumps(NO_SERVERS))
    log_path = folder / "game.log"
    server, display = start_x_server(folder)
    with server, log_path.open("w") as log:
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
