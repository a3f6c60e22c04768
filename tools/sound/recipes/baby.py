"""The baby's voice, from which the hub and the rooms build what she says.

She stays sweet as long as syllables are short, pitches arch and never lie flat, and the room is small.
"""

import numpy as np

import synth as s

_SOFT = -7  # dB an octave


def say(rng, pitch, vowels, seconds, breath=0.07, **manner):
    return s.voice(rng, pitch, vowels, seconds, breath=breath, tilt=_SOFT, **manner)


def breathe(rng, vowels, seconds):
    return s.lowpass(s.voice(rng, 300, vowels, seconds, level=[0, 1, 0.6, 0], breath=1), 3000)


def giggle(rng, pitches, vowels="e@", pace=0.16):
    """A "he" on each pitch: a puff of air, then a short arch of voice. They fade, and the last is drawn out."""
    def syllable(index):
        pitch = pitches[index]
        seconds = pace * (1.6 if index == len(pitches) - 1 else rng.uniform(0.78, 0.9))
        sound = say(rng, [pitch * 0.93, pitch * 1.07, pitch, pitch * 0.84], vowels, seconds,
                    level=[(0, 0), (0.02, 0.2), (0.045, 1), (seconds * 0.65, 0.55), (seconds, 0)],
                    breath=[(0, 0.9), (0.035, 0.1), (seconds * 0.6, 0.1), (seconds, 0.5)])
        return sound * 0.92 ** index * rng.uniform(0.85, 1)

    gaps = pace * rng.uniform(0.94, 1.1, len(pitches)) * np.linspace(0.95, 1.1, len(pitches))
    return s.bursts(np.cumsum(gaps) - gaps[0], syllable)


def babble(rng, pitches, vowels="ma", pace=0.22):
    """The same syllable on each pitch, as in "ma-ma"."""
    def syllable(index):
        pitch = pitches[index]
        return say(rng, [pitch * 0.9, pitch * 1.04, pitch, pitch * 0.93], vowels + vowels[-1], pace,
                   level=[0.3, 0.9, 1, 0.7, 0])

    return s.bursts(pace * 1.04 * np.arange(len(pitches)), syllable)


def hum(rng, pitch, seconds):
    """A contented "mmm"."""
    return say(rng, pitch, "m", seconds, breath=0.02)


def cheer(rng, vowels="iaae", top=680, seconds=0.55):
    """A glad cry: "yay" unless other vowels are given."""
    return say(rng, [top * 0.66, top * 0.95, top, top * 0.9, top * 0.74], vowels, seconds)


def yawn(rng, seconds=1.3):
    return say(rng, [400, 540, 560, 480, 400, 345, 320], "@aaaoum", seconds,
               level=[0, 0.7, 1, 0.9, 0.65, 0.35, 0], breath=[0.5, 0.14, 0.1, 0.14, 0.25, 0.3])


def smack(rng):
    """Lips parting."""
    return s.mix(s.bubble(rng.uniform(750, 950), 0.04), 0.5 * s.grains(rng, 0.025, 3, 1500, 3500))


def claps(rng, count, pace=0.27):
    def clap(_):
        return s.sweep(s.noise(rng, 0.08), rng.uniform(1100, 1500), 1.4) * s.decay(0.08, 0.001)

    return s.bursts(pace * np.arange(count), clap)


def indoors(*layers):
    """The layers mixed in the nursery."""
    return s.room(s.mix(*layers), 0.1, 0.25)
