"""The baby's wishes, and her answers to being tickled in the hub."""

import synth as s
from catalog import effect

from . import baby


@effect("all_scenes/desire")
def desire(rng):
    """Three bubbles of thought rise, and she asks "mm-ah?"."""
    bubbles = s.bursts([0, 0.1, 0.2], lambda i: s.bubble(420 * 1.26 ** i, 0.1, rise=1.5))
    return baby.indoors(0.6 * bubbles, s.at(0.3, s.sparkle("G6", seconds=0.7), 0.25),
                        s.at(0.4, baby.say(rng, [400, 385, 430, 540, 620], "mm@aa", 0.5)))


@effect("all_scenes/waiting", gain_db=-2)
def waiting(rng):
    """She sings to herself, then calls "a-goo?"."""
    return baby.indoors(baby.babble(rng, [470, 395, 525, 470], "ma"),
                        s.at(1.15, baby.say(rng, [410, 440, 400], "a@", 0.17), 0.8),
                        s.at(1.37, baby.say(rng, [420, 450, 540, 590], "ouuu", 0.42), 0.8))


@effect("start/body")
def body(rng):
    return baby.indoors(baby.giggle(rng, [560, 640, 610, 560, 520, 480], "a@", 0.15),
                        s.at(1.12, baby.breathe(rng, "ei", 0.16), 0.2),
                        s.at(1.3, baby.giggle(rng, [620, 570, 520], "ae"), 0.8))


@effect("start/bow")
def bow(rng):
    return baby.indoors(0.5 * s.sparkle("C6 E6 G6 C7"), s.at(0.25, baby.cheer(rng, "uuaaou", 620, 0.7)))


@effect("start/hand")
def hand(rng):
    return baby.indoors(baby.babble(rng, [540, 450], "ua", 0.24), s.at(0.6, baby.claps(rng, 3, 0.24), 0.9),
                        s.at(1.2, baby.giggle(rng, [600, 560]), 0.8))


@effect("start/head")
def head(rng):
    return baby.indoors(baby.say(rng, [430, 450, 600], "ouu", 0.3),
                        s.at(0.45, baby.say(rng, [440, 540, 520, 430, 470], "m@aa", 0.55)),
                        s.at(1.1, baby.giggle(rng, [540, 500], "@m"), 0.6))


@effect("start/leg")
def leg(rng):
    return baby.indoors(0.8 * baby.say(rng, [560, 800, 740], "eii", 0.24),
                        s.at(0.32, baby.giggle(rng, [720, 690, 650, 680, 590], "ie", 0.135)))
