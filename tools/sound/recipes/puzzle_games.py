"""The games of looking and thinking: memory cards, sorting by size and sorting by colour.

Each game has an instrument of its own. What is right rises; what is wrong is a soft, friendly "uh-oh", never a buzzer.
"""

import numpy as np

import synth as s
from catalog import effect
from synth.programs import BASSOON, CELESTA, CLARINET, GLOCKENSPIEL, HARP, MARIMBA, PIZZICATO, VIBRAPHONE, XYLOPHONE


@effect("Game2_BgPencil", gain_db=-3)
def pencil(rng):
    def stroke(n):
        seconds = 0.24 if n == 5 else 0.11
        return s.whoosh(rng, ([1700, 2900], [2600, 1500])[n % 2], seconds, 1.1) * s.wander(rng, seconds, 260, 0.7)

    return s.mix(0.7 * s.strike(1300, 0.04), s.at(0.03, s.bursts(0.115 * np.arange(6), stroke)))


@effect("Game2_BgEracer", gain_db=-3)
def eraser(rng):
    def rub(n):
        pitch = ([620, 860], [800, 560])[n % 2]
        squeak = s.tone(s.contour(pitch, 0.14) * s.wander(rng, 0.14, 120, 0.04), 0.14, (1, 0.5, 0.2))
        return s.whoosh(rng, pitch, 0.14, 1.8) + 0.25 * squeak * s.swell(0.14, 0.06, 0.06)

    return s.bursts(0.16 * np.arange(4), rub)


def _card_flick(rng, colour, seconds=0.1):
    """A card that swishes through the air and lands."""
    return s.mix(s.whoosh(rng, colour, seconds, 1.3), s.at(0.8 * seconds, s.strike(colour[-1] / 3, 0.05), 0.6))


@effect("Game2_CardOpen", gain_db=-3)
def card_open(rng):
    return s.room(s.mix(_card_flick(rng, [900, 2400], 0.13), s.at(0.09, s.bubble(620, 0.12, rise=1.5), 0.5)))


@effect("Game2_CardsClose", gain_db=-4)
def cards_close(rng):
    return s.room(s.mix(_card_flick(rng, [2200, 800], 0.16), s.at(0.12, s.bubble(480, 0.12, rise=0.7), 0.4)))


@effect("Game2_CardsShow", gain_db=-1)
def cards_show(rng):
    dealing = s.bursts(0.08 * np.arange(7), lambda n: _card_flick(rng, [1100, 1600 + 150 * n], 0.06))
    return s.mix(0.6 * dealing, s.at(0.04, s.play(HARP, "C4 F4 G4 A4 C5 F5 A5:3", beat=0.08, tail=0.5)))


@effect("Game2_CardsHide", gain_db=-2)
def cards_hide(rng):
    return s.mix(0.6 * s.whoosh(rng, [2600, 1400, 600], 0.55),
                 s.play(HARP, "C6 A5 G5 F5 D5 C5 F4:4", beat=0.055, tail=0.5))


@effect("Game2_CardsRight", variants=2)
def cards_right(rng, variant):
    tune, chord = (("F5 A5 C6 F6:4", "r:3 F4+A4+C5:4"), ("C6 A5 C6:2 A5+F6:4", "C4+G4:4 F4+C5:4"))[variant]
    return s.mix(s.play(CELESTA, tune, beat=0.09, tail=0.6), 0.6 * s.play(HARP, chord, beat=0.09, tail=0.6))


@effect("Game2_CardsWrong", gain_db=-3)
def cards_wrong(rng):
    return s.play(CLARINET, "A4 r:0.4 F4:2", beat=0.13, velocity=65, tail=0.3)


_TRACTOR_FIRINGS = 9  # a second
_TRACTOR_PIPE = 190  # hertz


@effect("Game3_TractorMove", loop=True, gain_db=-5)
def tractor_move(rng):
    """Chug-a-chug, a stroke at a time so that the beat runs evenly across the seam."""
    def stroke(n):
        pipe = _TRACTOR_PIPE * (1, 1.25)[n % 2] * rng.uniform(0.97, 1.03)
        bang = s.engine(rng, _TRACTOR_FIRINGS, pipe, 0.1) * s.swell(0.1, 0.002, 0.02)
        tappet = s.at(0.055, s.strike(rng.uniform(900, 1100), 0.04), 0.12)
        return s.mix((1, 0.7, 0.85, 0.7)[n % 4] * bang, tappet)

    strokes = 24
    return s.fold(s.room(s.bursts(np.arange(strokes) / _TRACTOR_FIRINGS, stroke), 0.3), strokes / _TRACTOR_FIRINGS)


@effect("Game3_TractorStop", gain_db=-2)
def tractor_stop(rng):
    dying = s.engine(rng, [_TRACTOR_FIRINGS, 7, 3], _TRACTOR_PIPE, 0.6) * s.swell(0.6, 0.002, 0.25)
    toots = s.bursts((0, 0.2), lambda n: s.horn((262, 330), (0.13, 0.24)[n], 1500))
    return s.room(s.mix(dying, s.at(0.35, s.chuff(rng, 0.5), 0.4), s.at(0.7, toots, 0.4)))


@effect("Game3_ItemsShow", gain_db=-1)
def sizes_show(rng):
    """Big, middling and small."""
    return s.room(s.bursts((0, 0.13, 0.26), lambda n: s.bubble((260, 390, 580)[n], 0.2)))


@effect("Game3_ItemsHide", gain_db=-2)
def sizes_hide(rng):
    return s.room(s.mix(s.bursts((0, 0.1, 0.2), lambda n: s.bubble((900, 660, 460)[n], 0.18, rise=0.5)),
                        0.25 * s.whoosh(rng, [1800, 500], 0.4)))


@effect("Game3_ItemTake", gain_db=-3)
def size_take(rng):
    return s.room(s.mix(s.bubble(380, 0.16, rise=2.6), 0.5 * s.play(PIZZICATO, "C5", tail=0.2)))


@effect("Game3_ItemPut")
def size_put(rng):
    return s.mix(0.7 * s.strike(240, 0.16), s.at(0.07, s.play(XYLOPHONE, "C5 F5 A5+C6:2", beat=0.09, tail=0.5)),
                 s.at(0.25, s.play(PIZZICATO, "F3+C4+A4:2", tail=0.4), 0.6))


@effect("Game3_ItemWrong", gain_db=-3)
def size_wrong(rng):
    return s.play(BASSOON, "C4 r:0.5 A3:2", beat=0.12, velocity=75, tail=0.3)


@effect("Game4_BoxesShow", gain_db=-1)
def boxes_show(rng):
    """Four cardboard boxes slide in and bump to a stop."""
    bumps = s.bursts(0.12 * np.arange(4), lambda n: s.strike((175, 220, 262, 349)[n], 0.2, s.MEMBRANE))
    return s.room(s.mix(0.5 * s.whoosh(rng, [400, 1100], 0.45, 1.6), s.at(0.25, bumps)))


@effect("Game4_ItemsShow", gain_db=-1)
def toys_show(rng):
    corks = s.bursts(0.09 * np.arange(4), lambda n: s.pop(rng, 350 + 90 * n))
    return s.mix(0.6 * corks, s.play(MARIMBA, "F4 A4 C5 F5:2", beat=0.09, tail=0.4))


@effect("Game4_ItemRight")
def toy_right(rng):
    tune = "A5 C6 F6:3"
    return s.mix(0.6 * s.bubble(520, 0.12, rise=0.6), s.at(0.06, s.play(VIBRAPHONE, tune, beat=0.09, tail=0.5)),
                 s.at(0.06, s.play(GLOCKENSPIEL, tune, beat=0.09, tail=0.5), 0.3),
                 s.at(0.24, s.play(MARIMBA, "F4+C5:2", tail=0.4), 0.6))


@effect("Game4_ItemWrong", gain_db=-3)
def toy_wrong(rng):
    return s.mix(s.play(MARIMBA, "D4:1.5 B3:2", tail=0.3), s.at(0.18, s.boing([250, 180], 0.4, rate=11), 0.4))


@effect("Game4_BgLamp", gain_db=-3)
def lamp(rng):
    """The click of a pull cord and the shade's faint ring."""
    clicks = s.bursts((0, 0.09), lambda n: s.strike((1500, 1050)[n], 0.04))
    return s.room(s.mix(clicks, s.at(0.1, s.strike(s.hz("A5"), 0.7, s.GLASS), 0.3)))
