"""Fixed and moving filters, and a small room."""

import numpy as np
from scipy import signal as dsp

from .basics import RATE, contour, decay, mix, noise, normalize

_FRAME = 512  # samples; short enough to follow a syllable


def _butterworth(signal, edges, kind, order):
    return dsp.sosfilt(dsp.butter(order, edges, kind, fs=RATE, output="sos"), signal, axis=0)


def lowpass(signal, cutoff, order=2):
    return _butterworth(signal, cutoff, "lowpass", order)


def highpass(signal, cutoff, order=2):
    return _butterworth(signal, cutoff, "highpass", order)


def bandpass(signal, low, high, order=2):
    return _butterworth(signal, (low, high), "bandpass", order)


def shape_spectrum(signal, gain):
    """Filters by `gain(frequencies, sample indices)`, which is given a column and a row."""
    padded = np.pad(signal, (0, _FRAME))
    layout = {"fs": RATE, "nperseg": _FRAME, "noverlap": _FRAME * 3 // 4}
    frequency, when, frames = dsp.stft(padded, **layout)
    index = np.minimum((when * RATE).astype(int), len(signal) - 1)
    return dsp.istft(frames * gain(frequency[:, None], index), **layout)[1][:len(signal)]


def sweep(signal, centre, octaves=1.0):
    """A band about `octaves` wide that follows the contour `centre`; the result has a peak of 1."""
    path = contour(centre, len(signal) / RATE)
    return normalize(shape_spectrum(signal, lambda f, i: np.exp(-2 * (np.log2((f + 1) / path[i]) / octaves) ** 2)))


def room(signal, wet=0.15, seconds=0.4):
    """The mono signal in a softly furnished room whose echo lasts `seconds`."""
    echo = lowpass(noise(np.random.default_rng(0), seconds), 4000) * decay(seconds, attack=0.02)
    return mix(signal, wet * dsp.fftconvolve(signal, echo / np.linalg.norm(echo)))
