"""Buttons and the result panel, heard in every level."""

import synth as s
from catalog import effect
from synth.programs import GLOCKENSPIEL, MARIMBA, PIZZICATO


@effect("all_scenes/click_0", gain_db=-2)
def click(rng):
    return s.room(s.mix(s.bubble(520, 0.11, rise=2.2), 0.5 * s.strike(1050, 0.06)), 0.08, 0.2)


@effect("panel_control/result")
def result(rng):
    tune = "G4 C5 E5 G5:2 E5 G5 A5 B5 C6:6"
    return s.mix(s.play(MARIMBA, tune), 0.45 * s.play(GLOCKENSPIEL, tune),
                 0.6 * s.play(PIZZICATO, "C3+G3:3 E3+C4:3 G3+D4:3 C3+G3+E4:6"),
                 s.at(1.2, s.sparkle("E6 G6 C7 G6 C7 E7"), 0.25))
