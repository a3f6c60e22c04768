#!/usr/bin/python3
"""Makes the game's sounds from the recipes and writes them to assets/Sounds."""

import argparse

import catalog
import mastering
from synth import RATE


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="patterns such as 'bath/*'; by default every sound")
    for sound in catalog.find(parser.parse_args().names):
        signal = mastering.master(sound.synthesize(), sound.loudness, sound.loop)
        mastering.write(sound.path, signal)
        print(f"{sound.name:36} {len(signal) / RATE:6.2f} s")


if __name__ == "__main__":
    main()
