"""Time, pitch, envelopes, oscillators, noise, and ways to put signals together."""

import re

import numpy as np
from scipy.interpolate import PchipInterpolator

RATE = 44100
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    return int(round(seconds * RATE))


def times(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def silence(seconds):
    return np.zeros(samples(seconds))


def db(decibels):
    """The gain factor of a level."""
    return 10 ** (decibels / 20)


def note_number(note):
    """The MIDI number of a name such as "C4", "F#5" or "Bb3"; a number is returned as it is."""
    if not isinstance(note, str):
        return note
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", note)
    if not match:
        raise ValueError(f"not a note: {note!r}")
    letter, accidental, octave = match.groups()
    return 12 * (int(octave) + 1) + _SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental]


def hz(note):
    return 440 * 2 ** ((note_number(note) - 69) / 12)


def contour(shape, seconds):
    """One value a sample, passing smoothly through the points without overshoot and holding the outer ones."""
    if np.isscalar(shape):
        return np.full(samples(seconds), float(shape))
    if isinstance(shape, np.ndarray):
        return shape
    if np.isscalar(shape[0]):
        when, values = np.linspace(0, seconds, len(shape)), shape
    else:
        when, values = zip(*shape)
    return PchipInterpolator(when, values)(np.clip(times(seconds), when[0], when[-1]))


def decay(seconds, attack=0.003):
    """The envelope of something struck: it rises in `attack` and has fallen by 50 dB at the end."""
    return fade(db(-50 * times(seconds) / seconds), attack, seconds / 10)


def swell(seconds, attack, release):
    """The envelope of something blown or sung: it rises, holds and falls."""
    return fade(np.ones(samples(seconds)), attack, release)


def vibrato(seconds, rate, depth):
    """A factor that swings round 1, for a pitch or a level. Rate and depth are contours."""
    return 1 + contour(depth, seconds) * tone(rate, seconds)


def wander(rng, seconds, rate, depth):
    """A factor that drifts round 1 at random, turning about `rate` times a second."""
    return 1 + depth * contour(list(rng.uniform(-1, 1, int(seconds * rate) + 2)), seconds)


def tone(pitch, seconds, harmonics=(1,)):
    """An oscillator on a pitch contour. `harmonics` are the levels of its partials; none of them aliases."""
    frequency = contour(pitch, seconds)
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return sum(level * np.sin(k * phase) * (k * frequency < RATE / 2) for k, level in enumerate(harmonics, 1))


def noise(rng, seconds, slope=0):
    """Noise with a peak of 1. `slope` is in dB an octave: 0 is white, -3 pink, -6 brown."""
    count = samples(seconds)
    frequency = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 40)
    spectrum = np.fft.rfft(rng.standard_normal(count)) * db(slope * np.log2(frequency))
    return normalize(np.fft.irfft(spectrum, count))


def normalize(signal):
    """The signal with a peak of 1."""
    return signal / np.max(np.abs(signal))


def fade(signal, rise, fall):
    """The signal with rounded ends."""
    gain = np.ones(len(signal))
    for edge, seconds in ((gain, rise), (gain[::-1], fall)):
        count = min(samples(seconds), len(gain))
        edge[:count] *= np.sin(np.linspace(0, np.pi / 2, count)) ** 2
    return (signal.T * gain).T


def at(start, signal, gain=1):
    """The signal delayed, as a layer for `mix`."""
    return np.concatenate([np.zeros((samples(start),) + signal.shape[1:]), gain * signal])


def mix(*layers):
    """The sum of signals of any lengths."""
    total = np.zeros((max(map(len, layers)),) + layers[0].shape[1:])
    for layer in layers:
        total[:len(layer)] += layer
    return total


def join(*signals):
    """One signal after the other."""
    return np.concatenate(signals)


def bursts(starts, make):
    """`make(index)` sounding at each of the times."""
    return mix(*(at(start, make(index)) for index, start in enumerate(starts)))


def fold(signal, seconds):
    """A loop of exactly this length: what rings on past the end is heard over the start."""
    count = samples(seconds)
    turns = (signal[start:start + count] for start in range(0, len(signal), count))
    return mix(np.zeros((count,) + signal.shape[1:]), *turns)


def crossfade_loop(signal, overlap):
    """A loop of a steady noise, shorter by `overlap`: the end melts into the start at even power."""
    gain = np.sqrt(fade(np.ones(len(signal)), overlap, overlap))
    return fold((signal.T * gain).T, len(signal) / RATE - overlap)
