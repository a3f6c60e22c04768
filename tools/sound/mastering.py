"""Turns a raw signal into a finished file: soft treble, even loudness, safe peaks, clean ends."""

import io
import subprocess

import numpy as np
from scipy import ndimage
from scipy.io import wavfile

from synth import RATE, db, fade, normalize, samples

PEAK_LIMIT = -3  # dBFS, of the decoded file

_CEILING = db(PEAK_LIMIT - 0.7)  # leaves room for the encoder's overshoot
_MOST_LIMITING = db(5)  # a sharp click is left quiet rather than squashed
_SILENCE = db(-54)
_MARGIN = 0.03  # seconds of silence in which the filters and the encoder can ring


def loudness(signal):
    """The level in dB, weighted like the ear, over those fifths of a second that are within 10 dB of the loudest."""
    window = samples(0.2)
    weighted = _filter(_pad(signal, window), _ear)
    power = ndimage.uniform_filter1d((weighted ** 2).reshape(len(weighted), -1).mean(axis=1), window)
    return 10 * np.log10(power[power > power.max() / 10].mean())


def master(signal, target, loop):
    """The signal at the loudness `target`. Every step treats it as a circle, so a loop stays seamless."""
    if not np.all(np.isfinite(signal)) or not np.any(signal):
        raise ValueError("the recipe made silence or an invalid sample")
    if not loop:
        signal = _pad(fade(signal, 0.001, 0.02), samples(_MARGIN))
    signal = normalize(_filter(signal, _gentle))
    if not loop:
        signal = _trim(signal)
    gain = 1
    for _ in range(3):  # limiting takes back some of the gain
        gain = min(gain * db(target - loudness(_limit(signal * gain))), _CEILING * _MOST_LIMITING)
    return _limit(signal * gain)


def write(path, signal):
    """Encodes to Ogg Vorbis, more quietly if the decoded peak would pass the limit."""
    path.parent.mkdir(parents=True, exist_ok=True)
    while True:
        wave = io.BytesIO()
        wavfile.write(wave, RATE, np.round(signal * 32767).astype(np.int16))
        # A fixed stream serial makes the same signal give the same bytes.
        subprocess.run(["oggenc", "--quiet", "--quality=5", "--serial=1", "-o", path, "-"], input=wave.getvalue(),
                       check=True)
        if np.max(np.abs(read(path))) <= db(PEAK_LIMIT):
            return
        signal = signal * db(-0.3)


def read(path):
    wave = subprocess.run(["oggdec", "--quiet", "-o", "-", path], check=True, capture_output=True).stdout
    return wavfile.read(io.BytesIO(wave))[1] / 32768


def _ear(f):
    """The ear is dull below 80 Hz and 4 dB keener above 1.5 kHz."""
    return f ** 2 / (f ** 2 + 80 ** 2) * db(4 * f ** 2 / (f ** 2 + 1500 ** 2))


def _gentle(f):
    """No rumble below 45 Hz, and treble that rolls off from 6.5 kHz."""
    return f ** 4 / (f ** 4 + 45 ** 4) / np.sqrt(1 + (f / 6500) ** 4)


def _pad(signal, count):
    margin = np.zeros((count,) + signal.shape[1:])
    return np.concatenate([margin, signal, margin])


def _filter(signal, gain):
    spectrum = np.fft.rfft(signal, axis=0).T * gain(np.fft.rfftfreq(len(signal), 1 / RATE))
    return np.fft.irfft(spectrum.T, len(signal), axis=0)


def _peaks(signal):
    return np.abs(signal).reshape(len(signal), -1).max(axis=1)


def _trim(signal):
    heard = np.flatnonzero(_peaks(signal) > _SILENCE)
    return _pad(fade(signal[heard[0]:heard[-1] + 1], 0.001, 0.01), samples(0.005))


def _limit(signal):
    """Dips the gain smoothly round every peak above the ceiling."""
    window = samples(0.008) | 1
    needed = np.minimum(1, _CEILING / np.maximum(_peaks(signal), _SILENCE))
    gain = ndimage.uniform_filter1d(ndimage.minimum_filter1d(needed, window, mode="wrap"), window, mode="wrap")
    return (signal.T * gain).T
