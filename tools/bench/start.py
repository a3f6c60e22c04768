"""Prints how fast the game starts, and its pace in a window. It needs a display. usage: start.py BUILD_FOLDER"""

import json
import socket
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

RUNS = 3
SERVERS = ["handshakes", "ravix", "session", "event", "crashReport", "events", "auth", "mirror", "site", "images", "click"]
# What each figure is called, its heading, and the most it may be.
FIGURES = [
    ("first_frame", "first frame s", 0.5),
    ("menu", "menu s", 2.5),
    ("frames_per_second", "frames a second", None),
    ("main_thread_cores", "main thread cores", None),
    ("cores", "all cores", None),
]


def launch(build, settings):
    """One first launch: nothing is stored yet."""
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder, "settings.json")
        file.write_text(json.dumps(settings))
        command = [build / "start_bench", "--size", "1280x720", "--settings", file, "--data-dir", Path(folder, "data")]
        start = time.monotonic()
        run = subprocess.run(command, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(run.stderr.strip())
    result = json.loads(run.stdout.splitlines()[-1])
    return {**result, "first_frame": result["first_frame_at"] - start, "menu": result["menu_at"] - start}


def print_row(name, cells):
    print(f"{name:<18}" + "".join(f"{cell:>19}" for cell in cells), flush=True)


def print_start(build, name, settings):
    results = [launch(build, settings) for _ in range(RUNS)]
    medians = [(statistics.median(result[key] for result in results), most) for key, _, most in FIGURES]
    print_row(name, [f"{value:.3g}{'!' if most and value > most else ''}" for value, most in medians])


def main():
    build = Path(sys.argv[1]).resolve()
    print_row(f"start, median of {RUNS}", [heading for _, heading, _ in FIGURES])
    print_start(build, "with the server", {})
    with socket.socket() as deaf:  # It holds a port and never listens.
        deaf.bind(("127.0.0.1", 0))
        address = f"http://127.0.0.1:{deaf.getsockname()[1]}/"
        print_start(build, "server refusing", {"servers": dict.fromkeys(SERVERS, address)})
    print_row("at most", [most or "" for _, _, most in FIGURES])
    print()


if __name__ == "__main__":
    main()
