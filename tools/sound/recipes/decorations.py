"""Things in the background that answer a tap."""

import numpy as np

import synth as s
from catalog import effect
from synth.programs import HARP, XYLOPHONE


@effect("CommonBg_Globus", gain_db=-2)
def globe(rng):
    """It whirrs round and ticks ever more slowly."""
    ticks = s.bursts(np.cumsum(0.04 * 1.15 ** np.arange(12)), lambda i: s.strike(1150 - 35 * i, 0.05) * 0.94 ** i)
    whirr = s.sweep(s.noise(rng, 1.2), [1100, 700, 400], 0.6) * s.vibrato(1.2, [12, 4], 0.6) * s.swell(1.2, 0.06, 1)
    return s.room(s.mix(ticks, 0.5 * whirr))


@effect("CommonBg_Flags", gain_db=-3)
def flags(rng):
    def flap(index):
        return s.sweep(s.noise(rng, 0.12), rng.uniform(600, 1400), 2) * s.decay(0.12, 0.012) * 0.88 ** index

    return s.room(s.mix(s.bursts([0.05, 0.14, 0.22, 0.32, 0.43, 0.56, 0.7], flap),
                        0.2 * s.whoosh(rng, [600, 1100, 700], 0.9)))


@effect("CommonBg_Books", gain_db=-2)
def books(rng):
    """Pages riffle and the cover falls shut."""
    pages = s.bursts(0.05 * np.arange(8),
                     lambda i: s.sweep(s.noise(rng, 0.07), 1700 + 200 * i, 1.5) * s.decay(0.07, 0.008))
    return s.room(s.mix(0.8 * pages, s.at(0.5, s.mix(s.strike(190, 0.14), 0.6 * s.pop(rng, 220)), 0.7)))


@effect("CommonBg_Pyramid", gain_db=-1)
def pyramid(rng):
    """Wooden rings drop on their peg, from the largest to the smallest."""
    rings = [s.hz(note) for note in "C5 D5 E5 G5 C6".split()]
    return s.room(s.bursts([0, 0.14, 0.27, 0.39, 0.5],
                           lambda i: s.mix(s.strike(rings[i], 0.2), s.at(0.045, s.strike(rings[i], 0.08), 0.3))))


@effect("CommonBg_Picture", variants=3, gain_db=-2)
def picture(rng, variant):
    """The frame knocks on the wall; then it creaks on its nail, springs back or rings."""
    def creak(pitch):
        return s.voice(rng, pitch, "ei", 0.22, size=1.3, tilt=-2, rough=0.8, rough_rate=55)

    answers = (lambda: 0.6 * s.join(creak([480, 700]), s.silence(0.08), 0.7 * creak([640, 460])),
               lambda: 0.7 * s.boing([280, 390], 0.7, rate=9),
               lambda: s.play(XYLOPHONE, "G5 E5 G5 C6", 0.1))
    return s.room(s.mix(s.strike(340 + 60 * variant, 0.1), s.at(0.08, answers[variant]())))


@effect("CommonBg_Curtains", gain_db=-3)
def curtains(rng):
    rings = s.bursts(rng.uniform(0.08, 0.55, 9), lambda _: s.strike(rng.uniform(1900, 2900), 0.1, s.GLASS))
    return s.room(s.mix(s.whoosh(rng, [700, 2000, 1200], 0.75, 1.5), 0.15 * rings,
                        s.at(0.1, s.play(HARP, "C5 E5 G5 C6", 0.08), 0.3)))
