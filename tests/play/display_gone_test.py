"""The real game in a real window ends soon, saying why, when its X server ends: while it plays, and while it
is minimised and waits for events; and at once when there is no X server to open its window on.

usage: display_gone_test.py BUILD_FOLDER
"""

import json
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from real_window import HEIGHT, WIDTH, has_picture, start_x_server, wait_for

PATIENCE = 180  # seconds for the game to show its first picture
ENDING = 30  # seconds for the game to end once the display is gone; before the mend, it never did
SETTLING = 2  # seconds for the game to take in that it is minimised
NO_SERVERS = {"servers": {"handshakes": "http://127.0.0.1:1/"}}
LINE = "has broken, so the game ends"
NO_DISPLAY_LINE = "There is no display to open a window on"


def minimise(environment):
    """Without a window manager nobody iconifies the window; the game learns of it from the window's state."""
    window = subprocess.run(["xdotool", "search", "--sync", "--name", "Kibu"], env=environment, check=True,
                            stdout=subprocess.PIPE, text=True).stdout.split()[0]
    subprocess.run(["xprop", "-id", window, "-f", "_NET_WM_STATE", "32a", "-set", "_NET_WM_STATE",
                    "_NET_WM_STATE_HIDDEN"], env=environment, check=True)
    time.sleep(SETTLING)


def lose_display(build, folder, is_minimised):
    settings = folder / "settings.json"
    settings.write_text(json.dumps(NO_SERVERS))
    data = folder / "data"
    log_path = folder / "game.log"
    server, display = start_x_server(folder)
    with server, log_path.open("w") as log:
        environment = dict(os.environ, DISPLAY=f":{display}", SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        command = [build / "kibu", "--size", f"{WIDTH}x{HEIGHT}", "--settings", settings, "--data-dir", data]
        with subprocess.Popen(command, env=environment, stdout=log, stderr=subprocess.STDOUT) as game:
            try:
                wait_for(lambda: game.poll() is not None or has_picture(folder), PATIENCE,
                         "the game showed nothing")
                if game.poll() is not None:
                    sys.exit(f"the game ended with status {game.returncode} before its display did")
                if is_minimised:
                    minimise(environment)
                server.terminate()
                server.wait()
                wait_for(lambda: game.poll() is not None, ENDING,
                         f"the game went on for {ENDING} s after its display had gone")
            finally:
                game.kill()
                server.kill()
    if game.returncode != 1:
        sys.exit(f"with its display gone, the game ended with status {game.returncode}, not 1")
    if LINE not in log_path.read_text():
        sys.exit(f"the game's log does not say that the display has gone:\n{log_path.read_text()}")
    # What the game keeps is written as on any quit, and whole.
    json.loads((data / "preferences.json").read_text())


def unserved_display():
    """A display number that no X server on this machine listens on."""
    return next(number for number in range(1999, 2100) if not Path(f"/tmp/.X11-unix/X{number}").exists())


def find_no_display(build, folder):
    """A display that nobody serves: the game ends at once, with status 1, saying so."""
    settings = folder / "settings.json"
    settings.write_text(json.dumps(NO_SERVERS))
    environment = dict(os.environ, DISPLAY=f":{unserved_display()}", SDL_VIDEODRIVER="x11",
                       SDL_AUDIODRIVER="dummy")
    command = [build / "kibu", "--size", f"{WIDTH}x{HEIGHT}", "--settings", settings, "--data-dir",
               folder / "data"]
    try:
        run = subprocess.run(command, env=environment, capture_output=True, text=True, timeout=ENDING)
    except subprocess.TimeoutExpired:
        sys.exit(f"without a display, the game went on for {ENDING} s")
    if run.returncode != 1 or NO_DISPLAY_LINE not in run.stderr:
        sys.exit(f"without a display, the game ended with status {run.returncode}, saying:\n{run.stderr}")


if __name__ == "__main__":
    build_folder = Path(sys.argv[1]).resolve()
    with tempfile.TemporaryDirectory() as temporary:
        find_no_display(build_folder, Path(temporary))
    print("no display ok", flush=True)
    for minimised in (False, True):
        with tempfile.TemporaryDirectory() as temporary:
            lose_display(build_folder, Path(temporary), minimised)
        print("minimised" if minimised else "playing", "ok", flush=True)
