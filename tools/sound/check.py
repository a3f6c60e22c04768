#!/usr/bin/python3
"""Measures the files in assets/Sounds and fails if one is missing, uneven, harsh or clicks."""

import argparse
import sys

import numpy as np

import catalog
import mastering
from synth import RATE, db, samples

LOUDNESS_RANGE = (-5, 1)  # dB from the target; short clicks reach the peak limit first
TREBLE_FROM = 8000  # hertz
MOST_TREBLE = 0.03  # share of the energy
LOUDEST_END = db(-45)
SHEET_COLUMNS = 4


def treble_share(signal):
    power = np.abs(np.fft.rfft(signal, axis=0)) ** 2
    return power[np.fft.rfftfreq(len(signal), 1 / RATE) > TREBLE_FROM].sum() / power.sum()


def seam_clicks(signal):
    """Whether the wave bends more sharply where the end meets the start than it does nearby."""
    reach = samples(0.02)
    bend = np.abs(np.diff(np.concatenate([signal[-reach:], signal[:reach]]), 2, axis=0))
    seam = [reach - 2, reach - 1]
    return bend[seam].max() > max(2 * np.delete(bend, seam, axis=0).max(), LOUDEST_END)


def inspect(sound, signal):
    """Prints the sound's figures and returns whether it is fit to ship."""
    peak, loudness = 20 * np.log10(np.max(np.abs(signal))), mastering.loudness(signal)
    treble = treble_share(signal)
    faults = [fault for fault, found in {
        "PEAK": peak > mastering.PEAK_LIMIT,
        "LOUDNESS": not LOUDNESS_RANGE[0] <= loudness - sound.loudness <= LOUDNESS_RANGE[1],
        "TREBLE": treble > MOST_TREBLE,
        "CLICK": seam_clicks(signal) if sound.loop else np.max(np.abs(signal[[0, -1]])) > LOUDEST_END,
    }.items() if found]
    print(f"{sound.name:32} {len(signal) / RATE:6.2f} s  peak {peak:5.1f}  loudness {loudness:5.1f}  "
          f"treble {treble:4.1%}", *(["loop"] if sound.loop else []), *faults)
    return not faults


def draw_sheet(signals, path):
    """Draws the waveform of each named signal above its spectrogram."""
    from matplotlib.figure import Figure  # only sheets need it

    rows = -(-len(signals) // SHEET_COLUMNS)
    figure = Figure(figsize=(4.5 * SHEET_COLUMNS, 2.3 * rows))
    axes = figure.subplots(2 * rows, SHEET_COLUMNS, height_ratios=[1, 3] * rows, squeeze=False)
    for index, (name, signal) in enumerate(signals.items()):
        row, column = divmod(index, SHEET_COLUMNS)
        wave, spectrum = axes[2 * row:2 * row + 2, column]
        mono = signal.reshape(len(signal), -1).mean(axis=1)
        wave.plot(mono, linewidth=0.4)
        wave.set(title=name, xlim=(0, len(mono)), ylim=(-0.75, 0.75), xticks=[], yticks=[])
        with np.errstate(divide="ignore"):
            spectrum.specgram(mono, NFFT=768, noverlap=640, Fs=RATE, vmin=-105, vmax=-35, cmap="magma")
        spectrum.set(ylim=(0, TREBLE_FROM), facecolor="black")
    for unused in axes[-2:, (len(signals) - 1) % SHEET_COLUMNS + 1:].flat:
        unused.set_visible(False)
    figure.tight_layout(pad=0.3)
    figure.savefig(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="patterns such as 'bath/*'; by default every sound")
    parser.add_argument("--sheet", metavar="PNG", help="also draw waveforms and spectrograms")
    arguments = parser.parse_args()

    sounds = catalog.find(arguments.names)
    signals = {sound.name: mastering.read(sound.path) for sound in sounds if sound.path.exists()}
    problems = [f"{sound.name} is {'faulty' if sound.name in signals else 'missing'}" for sound in sounds
                if sound.name not in signals or not inspect(sound, signals[sound.name])]
    strays = set(catalog.FOLDER.rglob("*.ogg")) - {sound.path for sound in catalog.find()}
    problems += [f"{path.relative_to(catalog.FOLDER)} has no recipe" for path in sorted(strays)]
    if arguments.sheet and signals:
        draw_sheet(signals, arguments.sheet)
    sys.exit("\n".join(problems) or None)


if __name__ == "__main__":
    main()
