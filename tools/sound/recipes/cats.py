"""The cats game: meows, the three castles and the cats' belongings."""

import numpy as np

import synth as s
from catalog import effect
from synth.programs import HARP, TRUMPET, TUBULAR_BELLS

# Pitch, vowels, seconds, size of the throat and depth of the purr, for each call of a meow.
_MEOWS = (
    [([520, 720, 760, 660, 480], "miaaou", 0.7, 0.9, 0)],  # plain
    [([860, 1120, 1080, 860], "mieu", 0.36, 0.72, 0)],  # a kitten
    [([400, 430, 520, 680, 820], "mm@eau", 0.62, 0.9, [0.9, 0.9, 0, 0, 0])],  # a trilled question
    [([340, 470, 490, 440, 380, 300], "meaaoou", 0.95, 1.15, 0.2)],  # a lazy tom
    [([640, 850, 700], "miau", 0.26, 0.82, 0), ([680, 930, 860, 600], "miaou", 0.42, 0.82, 0)],  # twice
)


@effect("Game7_Cat_Meow", variants=len(_MEOWS))
def meow(rng, variant):
    calls = (s.voice(rng, pitch, vowels, seconds, level=[0, 0.55, 1, 0.9, 0.5, 0], size=size, tilt=-2, breath=0.04,
                     rough=purr, rough_rate=27) for pitch, vowels, seconds, size, purr in _MEOWS[variant])
    return s.room(s.join(*calls), 0.1, 0.3)


@effect("Game7_Cat_Show", gain_db=-6)
def cat_show(rng):
    """A short slide whistle; quiet, since cats peep out all the time."""
    whistle = s.tone([480, 560, 900], 0.24, (1, 0.15, 0.08)) * s.swell(0.24, 0.05, 0.08)
    return s.room(s.mix(whistle, 0.4 * s.whoosh(rng, [800, 1800], 0.24)))


@effect("Game7_Cat_Tap", gain_db=-3)
def cat_tap(rng):
    """A soft pat and the bell on the collar."""
    return s.room(s.mix(s.pop(rng, 380), s.at(0.03, s.sparkle("G6 C7 G6 C7", 0.04, 0.25), 0.45)))


@effect("Game7_Castle_Left", gain_db=-1)
def castle_left(rng):
    """A knock at the gate, answered by a harp."""
    knocks = s.bursts([0, 0.15], lambda i: s.strike(290 + 25 * i, 0.14))
    return s.room(s.mix(knocks, s.at(0.3, s.play(HARP, "C5 E5 G5 C6:3", 0.07), 0.7)))


@effect("Game7_Castle_Center", gain_db=-1)
def castle_center(rng):
    return s.room(s.play(TRUMPET, "G4 G4 C5 E5 G5:4", 0.1, velocity=75, tail=0.5))


@effect("Game7_Castle_Right", gain_db=-1)
def castle_right(rng):
    return s.play(TUBULAR_BELLS, "E5 C5:2", 0.28)


@effect("Game7_BgThread", gain_db=-2)
def thread(rng):
    """A ball of wool rolls away and its thread twangs."""
    roll = s.whoosh(rng, [400, 800, 500], 0.7) * s.vibrato(0.7, [12, 6], 0.8)
    return s.room(s.mix(0.5 * roll, s.boing([220, 330, 300], 0.6, rate=11)))


@effect("Game7_BgDish", gain_db=-3)
def dish(rng):
    """A saucer wobbles ever faster until it lies still."""
    starts = np.cumsum(0.17 * 0.83 ** np.arange(12))
    return s.room(s.bursts(starts - starts[0], lambda i: s.strike(1240 + 45 * (i % 2), 0.3, s.GLASS) * 0.85 ** i))


@effect("Game7_BgMouse", gain_db=-4)
def mouse(rng):
    def squeak(index):
        pitch, seconds = ((2000, 0.09), (2200, 0.08), (2100, 0.17))[index]
        return s.tone([pitch * 0.8, pitch * 1.2, pitch], seconds, (1, 0.2)) * s.swell(seconds, 0.02, 0.04)

    feet = s.bursts(0.045 * np.arange(8), lambda _: s.strike(rng.uniform(900, 1300), 0.025))
    return s.room(s.mix(s.bursts([0, 0.14, 0.27], squeak), s.at(0.48, feet, 0.4)))
