"""The toys of the game room."""

import synth as s
from catalog import effect

from . import baby

# A ball is a ringing pocket of air inside a thud.
_RUBBER_BALL = ((1, 1, 0.6), (2.1, 0.4, 0.5), (4.6, 0.22, 1), (7.3, 0.1, 0.7))


@effect("game_room/ball_0")
def ball(rng):
    def bounce(_):
        pitch = rng.uniform(175, 200)
        return s.mix(s.strike(pitch, 0.28, _RUBBER_BALL), 0.5 * s.pop(rng, pitch),
                     0.35 * s.boing([pitch, pitch * 2.2], 0.3))

    return baby.indoors(s.bursts([0.5 * n for n in range(5)], bounce),
                        s.at(1.15, baby.say(rng, [480, 640, 600], "uii", 0.28), 0.35),
                        s.at(2.2, baby.giggle(rng, [600, 560, 510]), 0.5))


@effect("game_room/drum_0")
def drum(rng):
    starts = [0, 0.33, 0.67, 0.83, 1.0, 1.33, 1.67, 2.0, 2.17, 2.33]

    def beat(index):
        skin = s.strike(235 if index % 2 else 185, 0.4, s.MEMBRANE)
        snares = s.bandpass(s.noise(rng, 0.2), 900, 4500) * s.decay(0.2, 0.001)
        return s.mix(skin, 0.9 * snares) * rng.uniform(0.8, 1)

    return baby.indoors(s.bursts(starts, beat), s.at(2.55, baby.giggle(rng, [590, 540], "a@"), 0.45))


@effect("game_room/rattle", gain_db=-2)
def rattle(rng):
    def shake(index):
        beads = s.grains(rng, 0.15, 45, 1800, 3800 if index % 2 else 5000) * s.contour([0.3, 1, 0.4, 0.1], 0.15)
        bell = s.strike(s.hz("E7" if index % 2 else "C7"), 0.3, s.BELL)
        return s.mix(s.normalize(beads), s.at(0.03, bell, 0.16)) * (0.7 if index % 2 else 1)

    starts = [bar + 0.17 * n for bar in (0, 1.35) for n in range(6)]
    return baby.indoors(s.bursts(starts, shake), s.at(0.98, baby.say(rng, [460, 590, 540], "ou", 0.33), 0.25))


@effect("game_room/joy")
def joy(rng):
    return baby.indoors(baby.cheer(rng), s.at(0.55, baby.claps(rng, 4), 0.8),
                        s.at(0.8, baby.giggle(rng, [660, 630, 590, 560, 510], "ae"), 0.85))
