"""Prints what the game spends in a window, at rest and in play, and how soon its menu takes a touch, beside a
bare window that only clears itself at 60 frames a second. It needs a display. usage: window.py BUILD_FOLDER"""

import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SETTLE = 1  # seconds after a place is reached, before measuring
SECONDS = 10
STARTS = 3
# Where the game rests, as start_bench calls it, with its row's name and the most it may spend: as a multiple
# of the bare window (x) or in cores.
PLACES = [
    ("Menu", "menu", ("x", 2.5)),
    ("GameSelect", "game selection", None),
    ("settings", "privacy page, still", ("cores", 0.1)),
    ("Game_Balloons", "moving game", None),
]
# The fades on the way to the menu, in seconds: the start scene covers the screen (a step of 1.233 a second
# from clear to black); then the kit's cover clears at the same pace while the menu's own reveal (0.8 s) runs
# beside it.
FADES = 1 / 1.233 + max(1 / 1.233, 0.8)
MOST_OVER_FADES = 0.2
MOST_REVEAL_FRAME_MS = 34


def cpu_seconds(pid):
    """User and system time of all the process's threads."""
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def cores_at_rest(command):
    """Waits for the program's first line, which says it is there, then measures."""
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True) as program:
        if not program.stdout.readline():
            sys.exit(f"{command[0]}: {program.stderr.read().strip()}")
        time.sleep(SETTLE)
        start, cpu = time.monotonic(), cpu_seconds(program.pid)
        time.sleep(SECONDS)
        cores = (cpu_seconds(program.pid) - cpu) / (time.monotonic() - start)
        program.communicate()
    if program.returncode != 0:
        sys.exit(f"{command[0]} failed")
    return cores


def game(build, folder, *arguments):
    settings = Path(folder, "settings.json")
    settings.write_text("{}")
    return [build / "start_bench", "--size", "1280x720", "--settings", settings, "--data-dir",
            Path(folder, "data"), *arguments]


def start(build):
    """One first launch: nothing is stored yet."""
    with tempfile.TemporaryDirectory() as folder:
        launched = time.monotonic()
        run = subprocess.run(game(build, folder), capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(run.stderr.strip())
    result = json.loads(run.stdout.splitlines()[-1])
    return {"menu": result["menu_at"] - launched, "reveal": result["reveal_frame_max_ms"]}


def bare_start(build):
    launched = time.monotonic()
    run = subprocess.run([build / "bare_window", "0.5"], capture_output=True, text=True, check=True)
    return json.loads(run.stdout.splitlines()[0])["first_frame_at"] - launched


def mark(value, most):
    return f"{value:.3g}{'!' if most is not None and value > most else ''}"


def print_row(name, cells):
    print(f"{name:<24}" + "".join(f"{cell:>16}" for cell in cells), flush=True)


def main():
    build = Path(sys.argv[1]).resolve()
    print_row(f"at rest, {SECONDS} s", ["cores", "x bare window", "at most"])
    bare = cores_at_rest([build / "bare_window", str(SETTLE + SECONDS + 1)])
    print_row("bare window", [f"{bare:.3g}", "1", ""])
    for place, name, limit in PLACES:
        with tempfile.TemporaryDirectory() as folder:
            cores = cores_at_rest(game(build, folder, "--rest", place, "--stay", str(SECONDS + SETTLE + 1)))
        ratio = cores / bare
        unit, most = limit or ("", None)
        print_row(name, [mark(cores, most if unit == "cores" else None),
                         mark(ratio, most if unit == "x" else None), f"{most} {unit}" if limit else ""])
    print()

    starts = [start(build) for _ in range(STARTS)]
    menu = statistics.median(each["menu"] for each in starts)
    reveal = max(each["reveal"] for each in starts)
    bare_first = statistics.median(bare_start(build) for _ in range(STARTS))
    print_row(f"start, median of {STARTS}", ["s", "at most"])
    print_row("bare window's frame", [f"{bare_first:.3g}", ""])
    print_row("touchable menu", [f"{menu:.3g}", ""])
    print_row("fades on the way", [f"{FADES:.3g}", ""])
    print_row("over the fades", [mark(menu - FADES, MOST_OVER_FADES), MOST_OVER_FADES])
    print_row("longest reveal frame", [mark(reveal, MOST_REVEAL_FRAME_MS) + " ms", f"{MOST_REVEAL_FRAME_MS} ms"])
    print()


if __name__ == "__main__":
    main()
