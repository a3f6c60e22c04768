"""The games of quick fingers: balloons, the ostrich, the tree, the unicorn and the rocket.

What is collected rings in the key of the level's tune, and is short, because it is heard again and again.
"""

import numpy as np

import synth as s
from catalog import effect
from synth.programs import CELESTA, GLOCKENSPIEL, HARP, KALIMBA, MARIMBA, VIBRAPHONE


@effect("tablet_balloons/balloon_pop", variants=3)
def balloon_pop(rng, variant):
    """A round pop that startles nobody: a big, a middling and a small balloon."""
    pitch, flutter = ((230, 24), (350, 33), (520, 45))[variant]
    rubber = s.sweep(s.noise(rng, 0.2), [5 * pitch, 2 * pitch], 1.5) * s.vibrato(0.2, flutter, 0.8) * s.decay(0.2)
    return s.room(s.mix(s.pop(rng, pitch, 0.2 - 0.03 * variant), 0.55 * rubber), 0.25, 0.3)


# Each call is a list of (start, length, pitch contour).
_BIRD_CALLS = (
    [(0.17 * n, 0.1, [2100, 3100, 2600]) for n in range(3)],
    [(0, 0.2, [1900, 2700, 2800])] + [(0.27 + 0.06 * n, 0.045, [3100 - 70 * n, 2400 - 70 * n]) for n in range(7)],
    [(0.36 * n + start, 0.13, pitch) for n in range(2) for start, pitch in ((0, [2700, 3000]), (0.16, [2200, 1950]))],
    [(0, 0.07, [3000, 2200]), (0.11, 0.07, [3100, 2300]), (0.26, 0.34, [1900, 2700, 2200, 2900, 2400, 3200])],
)


def _wingbeat(rng, colour, seconds):
    return s.whoosh(rng, [1.6 * colour, colour, 0.6 * colour], seconds, 1.6)


@effect("tablet_balloons/birds", variants=4, gain_db=-3)
def birds(rng, variant):
    song = s.mix(*(s.at(start, s.tone(pitch, length, (1, 0.06)) * s.swell(length, length / 4, length / 2))
                   for start, length, pitch in _BIRD_CALLS[variant]))
    wings = s.bursts(0.085 * np.arange(9), lambda n: 0.8 ** n * _wingbeat(rng, 800, 0.07))
    return s.room(s.mix(s.at(0.08, song), 0.7 * wings))


@effect("tablet_ostrich/fly", gain_db=-2)
def ostrich_fly(rng):
    lift = s.tone([260, 330, 560], 0.26, (1, 0.3)) * s.swell(0.26, 0.03, 0.15)
    return s.mix(s.bursts((0, 0.11, 0.22), lambda n: 0.75 ** n * _wingbeat(rng, 650 + 150 * n, 0.11)), 0.22 * lift)


@effect("tablet_ostrich/speedup")
def ostrich_speed_up(rng):
    run = s.play(MARIMBA, "D4:1.6 F#4:1.4 A4:1.2 D5 F#5:0.8 A5:0.7 D6:2", beat=0.06, tail=0.4)
    return s.mix(run, 0.6 * s.whoosh(rng, [400, 900, 3000], 0.8),
                 s.at(0.3, s.whistle(rng, [700, 1000, 1760], 0.35), 0.3))


@effect("tablet_ostrich/star", gain_db=-2)
def ostrich_star(rng):
    return s.room(s.sparkle("D6 F#6 A6", step=0.045, seconds=0.5))


def _extra_time(tick, chime):
    """A clock that ticks twice as fast as it should, then strikes."""
    ticks = s.bursts(0.09 * np.arange(4), lambda n: s.strike(tick * (1, 0.75)[n % 2], 0.08))
    return s.room(s.mix(ticks, s.at(0.36, chime, 0.7)))


@effect("tablet_ostrich/time")
def ostrich_time(rng):
    return _extra_time(1250, s.sparkle("A5 D6", step=0.13, seconds=0.9))


@effect("tablet_tree_jump/time")
def tree_time(rng):
    """In a tree the clock is a cuckoo clock."""
    return _extra_time(950, s.join(s.whistle(rng, s.hz("B5"), 0.17), s.silence(0.04), s.whistle(rng, s.hz("G5"), 0.3)))


@effect("tablet_tree_jump/jump", gain_db=-2)
def tree_jump(rng):
    leaves = s.grains(rng, 0.2, 30, 1500, 4000) * s.decay(0.2)
    return s.mix(s.boing([220, 420, 560], 0.38, rate=19), 0.25 * leaves)


@effect("tablet_tree_jump/gift")
def tree_gift(rng):
    return s.mix(0.8 * s.pop(rng, 420), s.at(0.06, s.play(KALIMBA, "G5 B5 D6 B5+G6:3", beat=0.07, tail=0.4)),
                 s.at(0.3, s.sparkle("B6 D7 G6"), 0.2))


@effect("Game6_Collect_Diamand", variants=3, gain_db=-3)
def diamond(rng, variant):
    notes = ("C6 G6", "D6 A6", "G6 F6 C7")[variant]
    return s.room(s.sparkle(notes, step=0.04, seconds=0.45, material=s.GLASS), 0.25)


@effect("Game6_Collect_Gift_notuse")
def unicorn_gift(rng):
    return s.mix(s.play(HARP, "C5 D5 F5 G5 A5 C6:4", beat=0.045, tail=0.5),
                 s.at(0.27, s.play(CELESTA, "F6+A6:3", tail=0.5), 0.7))


@effect("Game6_Unicorn_Jump", gain_db=-2)
def unicorn_jump(rng):
    hooves = s.bursts((0, 0.07), lambda n: s.strike((620, 830)[n], 0.08))
    return s.room(s.mix(hooves, s.at(0.06, s.whistle(rng, [480, 800, 1050], 0.3), 0.45),
                        s.at(0.22, s.sparkle("F6 A6 C7", step=0.05, seconds=0.35), 0.16)))


@effect("Game6_Unicorn_Fall", gain_db=-1)
def unicorn_fall(rng):
    """A comic slide that ends on a cloud."""
    return s.room(s.mix(s.whistle(rng, [(0, 950), (0.1, 1150), (0.8, 330)], 0.8),
                        s.at(0.68, s.whoosh(rng, [600, 250], 0.3, 1.5), 0.6)))


@effect("Game8_Collect_Star", variants=4, gain_db=-2)
def space_star(rng, variant):
    notes = ("C5 G5:2", "D5 F5 A5:2", "G5 D6:2", "A5 F5 C6:2")[variant]
    chime = s.mix(s.play(VIBRAPHONE, notes, beat=0.06, tail=0.25), 0.5 * s.play(GLOCKENSPIEL, notes, 0.06, tail=0.25))
    ping = chime * s.decay(len(chime) / s.RATE) ** 0.5
    return s.bursts((0, 0.16, 0.32), lambda n: 0.25 ** n * ping)


@effect("Game8_Collect_Asteroid")
def asteroid(rng):
    pebbles = s.grains(rng, 0.6, 45, 500, 2400, length=0.025) * s.decay(0.6) ** 0.5
    return s.room(s.mix(s.strike(170, 0.35, s.MEMBRANE), 0.5 * s.boing([330, 190], 0.5, rate=10),
                        s.at(0.03, pebbles, 0.6)))


_ROCKET_CRUISE = 480  # hertz; the arrival ends and the departure starts on the colour of the flight


@effect("Game8_Rocket_Show", gain_db=-1)
def rocket_show(rng):
    flame = s.rocket(rng, [220, 1100, 800, _ROCKET_CRUISE], 1.5) * s.swell(1.5, 0.35, 0.7)
    return s.mix(flame, s.at(0.7, s.sparkle("C6 F6 A6", step=0.1), 0.15))


@effect("Game8_Rocket_Fly", loop=True, gain_db=-10)
def rocket_fly(rng):
    return s.crossfade_loop(s.rocket(rng, _ROCKET_CRUISE * s.wander(rng, 4.5, 1.5, 0.1), 4.5), 0.5)


@effect("Game8_Rocket_Hide", gain_db=-1)
def rocket_hide(rng):
    flame = s.rocket(rng, [_ROCKET_CRUISE, 900, 2400], 1.4) * s.swell(1.4, 0.06, 1.1)
    return s.mix(flame, s.at(1.15, s.sparkle("C7", seconds=0.6), 0.15))
