"""Prints the speed and memory of every level at 1280x720. usage: levels.py BUILD_FOLDER"""

import json
import subprocess
import sys
from pathlib import Path

SECONDS = 20
TOURS = 20
MOST_GROWTH = 0.05  # from the second tour to the last
MOST_TOUR_MB = 230
# What playtest calls each figure, its heading, and the most it may be.
FIGURES = [
    ("load_ms", "load ms", 150),
    ("update_p99_ms", "update p99 ms", 1),
    ("frame_p99_ms", "frame p99 ms", 10),
    ("draw_calls_max", "draw calls", 60),
    ("peak_rss_mb", "peak MB", 230),
]


def levels(build):
    """The game's list of levels, as playtest knows it."""
    run = subprocess.run([build / "playtest", "--levels"], capture_output=True, text=True, check=True)
    return run.stdout.split()


def measure(build, level):
    command = [build / "playtest", "--level", level, "--size", "1280x720", "-e", f"bench {SECONDS}"]
    run = subprocess.run(command, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"{level}: {run.stderr.strip()}")
    return json.loads(run.stdout.splitlines()[-1])


def print_row(name, cells):
    print(f"{name:<18}" + "".join(f"{cell:>15}" for cell in cells), flush=True)


def print_tours(build):
    """One process visits every level again and again, which shows what a level leaves behind."""
    command = [build / "playtest", "--size", "1280x720", "-e", "tour;" * TOURS]
    run = subprocess.run(command, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"tours: {run.stderr.strip()}")
    tours = [json.loads(line) for line in run.stdout.splitlines()[-TOURS:]]
    peak = tours[0]["peak_rss_mb"]
    second, last = tours[1]["rss_mb"], tours[-1]["rss_mb"]
    growth = last / second - 1
    print(f"peak memory over a tour of all levels: {peak} MB{'!' if peak > MOST_TOUR_MB else ''} "
          f"(at most {MOST_TOUR_MB}); over {TOURS} tours: {tours[-1]['peak_rss_mb']} MB")
    print(f"memory after tour 2: {second} MB, after tour {TOURS}: {last} MB, "
          f"{growth:+.1%}{'!' if growth > MOST_GROWTH else ''} (at most {MOST_GROWTH:+.0%})", flush=True)


def main():
    build = Path(sys.argv[1]).resolve()
    print_row("level", [heading for _, heading, _ in FIGURES])
    for level in levels(build):
        result = measure(build, level)
        print_row(level, [f"{result[key]:.3g}{'!' if result[key] > most else ''}" for key, _, most in FIGURES])
    print_row("at most", [most for _, _, most in FIGURES])
    print()
    print_tours(build)
    print()
    subprocess.run([build / "sprite_bench"], check=True)


if __name__ == "__main__":
    main()
