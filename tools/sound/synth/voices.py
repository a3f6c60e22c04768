"""Voices of children and animals: a pitch contour heard through moving formants."""

import numpy as np

from .basics import RATE, contour, db, noise, normalize, swell, tone, wander
from .filters import shape_spectrum

# The first three formants of a small child. "@" is the slack mouth of "uh", "m" a hum through closed lips.
VOWELS = {
    "a": (1100, 1700, 3600),
    "e": (720, 2550, 3700),
    "i": (430, 3100, 4000),
    "o": (650, 1120, 3500),
    "u": (450, 1000, 3400),
    "@": (750, 1800, 3600),
    "m": (330, 1400, 3000),
}
_FORMANT_LEVELS = (1, 0.7, 0.3)
_HUM_LEVELS = (1, 0.04, 0.015)
_HIGHEST_PARTIAL = 7000


def voice(rng, pitch, vowels, seconds, level=None, size=1.0, breath=0.06, tilt=-5, rough=0.0, rough_rate=45):
    """One syllable with a peak of 1.

    pitch   contour
    vowels  the mouth shapes passed through at an even pace, such as "miau"
    level   contour; by default a soft start and a longer end
    size    of the throat: 1 is a small child, 1.4 a man, 2.5 a lion
    breath  contour of the share of air, from 0 to 1 (a whisper)
    tilt    dB an octave: -9 is soft, 0 is pressed
    rough   contour of the depth of a growl or trill that beats `rough_rate` times a second
    """
    mouth = _mouth(vowels, seconds, size)
    # No living voice holds a pitch: without the drift and the jitter it sounds like an organ.
    frequency = contour(pitch, seconds) * wander(rng, seconds, 14, 0.012) * wander(rng, seconds, 150, 0.006)
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    cords = _partials(frequency, phase, mouth, tilt)
    air = shape_spectrum(noise(rng, seconds, -2) * (1 + 0.4 * np.sin(phase)), mouth)
    share = contour(breath, seconds)
    sound = (1 - share) * cords / np.std(cords) + share * air / np.std(air)
    flutter = tone(contour(rough_rate, seconds) * wander(rng, seconds, 30, 0.2), seconds)
    sound *= (1 + contour(rough, seconds) * flutter) * wander(rng, seconds, 40, 0.07)
    envelope = swell(seconds, seconds * 0.15, seconds * 0.4) if level is None else contour(level, seconds)
    return normalize(sound * envelope * swell(seconds, 0.005, 0.01))


def _partials(frequency, phase, mouth, tilt):
    """The voiced sound, partly evened out: a high voice would jump in level as a partial crosses a formant."""
    k = np.arange(1, int(_HIGHEST_PARTIAL / frequency.min()) + 1)[:, None]
    levels = db(tilt * np.log2(k)) * mouth(k * frequency, slice(None))
    spread = 0.3 * k * k  # partials in step would buzz
    return (levels * np.sin(k * phase + spread)).sum(axis=0) / np.linalg.norm(levels, axis=0) ** 0.6


def _mouth(vowels, seconds, size):
    """The gain of the moving mouth, as a function of frequency and sample index."""
    shapes = vowels * 2 if len(vowels) == 1 else vowels
    centres = [contour([VOWELS[v][n] / size for v in shapes], seconds) for n in range(3)]
    levels = [contour([(_HUM_LEVELS if v == "m" else _FORMANT_LEVELS)[n] for v in shapes], seconds) for n in range(3)]

    def gain(frequency, index):
        total = 0.2 / (1 + (frequency / centres[0][index]) ** 4)  # the chest, which keeps the fundamental warm
        for centre, level in zip(centres, levels):
            width = 90 / size + 0.07 * centre[index]
            total = total + level[index] / (1 + ((frequency - centre[index]) / width) ** 2)
        return total / (1 + (frequency / (0.8 * _HIGHEST_PARTIAL)) ** 12)

    return gain
