"""Small everyday noises that many effects are made of. Each has a peak of about 1."""

import numpy as np

from .basics import at, bursts, contour, decay, hz, mix, noise, normalize, times, tone, vibrato
from .filters import bandpass, sweep

# How a material rings: (frequency ratio, level, share of the ringing time) for each mode.
WOOD = ((1, 1, 1), (2.57, 0.45, 0.55), (4.2, 0.2, 0.3), (6.3, 0.08, 0.2))
BELL = ((1, 1, 1), (2, 0.35, 0.7), (2.76, 0.25, 0.45), (5.4, 0.07, 0.2))
GLASS = ((1, 1, 1), (2.32, 0.4, 0.6), (4.25, 0.15, 0.35))
TINE = ((1, 1, 1), (2, 0.1, 0.5), (6.27, 0.12, 0.08))
MEMBRANE = ((1, 1, 1), (1.59, 0.6, 0.6), (2.14, 0.4, 0.45), (2.65, 0.25, 0.35), (3.5, 0.12, 0.25))


def strike(pitch, seconds, material=WOOD):
    """One blow on a thing that rings for `seconds`."""
    return normalize(mix(*(level * tone(pitch * ratio, seconds * share) * decay(seconds * share, attack=0.001)
                           for ratio, level, share in material)))


def bubble(pitch, seconds=0.08, rise=1.8):
    """A drop or a bubble in water: a short ring whose pitch climbs."""
    return normalize(tone([pitch, pitch * rise], seconds) * decay(seconds))


def pop(rng, pitch, seconds=0.09):
    """A cork or a lip pop: a puff of air and a ring whose pitch drops."""
    ring = tone([(0, pitch * 2), (seconds / 4, pitch), (seconds, pitch * 0.7)], seconds) * decay(seconds, 0.001)
    puff = bandpass(noise(rng, 0.025), 700, 4000) * decay(0.025, 0.001)
    return normalize(mix(ring, 0.8 * puff))


def boing(pitch, seconds=0.5, rate=14):
    """A spring on a pitch contour."""
    wobbling = contour(pitch, seconds) * vibrato(seconds, rate, [0.2, 0.04])
    return normalize(tone(wobbling, seconds, (1, 0.45, 0.25, 0.1)) * decay(seconds) ** 0.6)


def whoosh(rng, centre, seconds, octaves=1.0):
    """Air that swells and dies away while its colour follows the contour `centre`."""
    return normalize(sweep(noise(rng, seconds, -3), centre, octaves) * np.sin(np.pi * times(seconds) / seconds) ** 2)


def grains(rng, seconds, count, low, high, length=0.012):
    """Many tiny cracks between two frequencies: crunching, rustling, beads in a shell."""
    def crack():
        centre = low * (high / low) ** rng.random()
        return normalize(bandpass(noise(rng, length), centre / 1.3, centre * 1.3)) * decay(length, 0.0005)

    layers = [at(rng.uniform(0, seconds - length), crack(), rng.uniform(0.4, 1) ** 2) for _ in range(count)]
    return normalize(mix(np.zeros_like(times(seconds)), *layers)[:len(times(seconds))])


def crunch(rng, seconds, high):
    """Teeth in something crisp; the crisper, the greater `high`, in hertz."""
    cracks = grains(rng, seconds, int(seconds * 500), 700, high) * decay(seconds) ** 0.35
    return mix(cracks, 0.3 * strike(170, 0.07))


def sparkle(notes, step=0.07, seconds=0.6, material=BELL):
    """A run of little bells, such as "C6 E6 G6"."""
    pitches = [hz(note) for note in notes.split()]
    return normalize(bursts(step * np.arange(len(pitches)), lambda i: strike(pitches[i], seconds, material)))
