"""Engines, horns and whistles. Each has a peak of 1."""

import numpy as np
from scipy import signal as dsp

from .basics import RATE, contour, decay, mix, noise, normalize, swell, tone, vibrato, wander
from .filters import bandpass, lowpass, sweep
from .foley import MEMBRANE, strike


def engine(rng, firings, pipe, seconds):
    """A piston engine that fires `firings` times a second (a contour) into an exhaust ringing at `pipe` hertz."""
    turns = np.cumsum(contour(firings, seconds) * wander(rng, seconds, 20, 0.03)) / RATE
    bangs = np.diff(np.floor(turns), prepend=-1) * rng.uniform(0.7, 1, len(turns))
    ring = dsp.fftconvolve(bangs, strike(pipe, 14 / pipe, MEMBRANE))[:len(turns)]
    puffs = bandpass(noise(rng, seconds), pipe, 7 * pipe) * np.exp(-5 * (turns % 1))
    return normalize(normalize(ring) + 0.45 * normalize(puffs))


def horn(pitches, seconds, brightness=2200):
    """Reeds that sound together, each scooping up to its pitch as the air arrives."""
    reeds = (tone([(0, 0.9 * pitch), (0.03, pitch), (seconds, 0.985 * pitch)], seconds, [1 / k for k in range(1, 12)])
             for pitch in pitches)
    return normalize(lowpass(mix(*reeds), brightness) * swell(seconds, 0.012, 0.05))


def whistle(rng, pitch, seconds, breath=0.15):
    """A slide whistle or a steam pipe on a pitch contour."""
    path = contour(pitch, seconds) * vibrato(seconds, 7, 0.008)
    air = sweep(noise(rng, seconds), 2 * path, 1.2)
    return normalize((tone(path, seconds, (1, 0.1, 0.14)) + breath * air) * swell(seconds, 0.025, seconds / 3))


def rocket(rng, colour, seconds):
    """The soft, flickering roar of a flame whose colour follows a contour in hertz."""
    path = contour(colour, seconds)
    roar = sweep(noise(rng, seconds, -3), path, 2.2) * wander(rng, seconds, 28, 0.35)
    return normalize(roar + 0.12 * tone(path / 3 * vibrato(seconds, 9, 0.02), seconds, (1, 0.5, 0.2)))


def chuff(rng, seconds=0.3):
    """A puff of steam or of air from a brake."""
    return normalize(bandpass(noise(rng, seconds, -3), 900, 3500) * decay(seconds, 0.02))
