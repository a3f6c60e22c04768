"""Shivering, yawning, sleeping and waking, and the things on the bedside table."""

import synth as s
from catalog import effect

from . import baby

# The music box can be opened at any bar of the bedroom's tune, so it shares that tune's pace and keeps to the
# pentatonic scale of its key, E flat.
_BOX_BEAT = 0.42
_BOX_MELODY = """
    G6:2 Bb6 | F6:2 Bb5 | Eb6 F6 G6 | Bb5:3 | C6:2 Eb6   | Bb5 Eb6 G6 | F6 Eb6 C6         | F6:3  |
    G6:2 Bb6 | G6:2 F6  | G6 F6 Eb6 | C6:3  | Bb5 Eb6 G6 | F6:2 C6    | G6:1.5 F6:0.5 Bb5 | Eb6:3"""
_BOX_BASS = """
    Eb5 Bb5:2 | Bb4 F5:2 | C5 G5:2 | G4 Eb5 G5 | C5 Eb5 G5 | G4 Eb5:2 | F4 C5 F5 | Bb4 F5 Bb5 |
    Eb5 Bb5:2 | Bb4 F5:2 | C5 G5:2 | F4 C5 F5  | G4 Eb5:2  | F4 C5 F5 | Bb4 F5:2 | Eb4 Bb4 G5"""


@effect("bedroom/musicbox", loop=True, gain_db=-3)
def musicbox(rng):
    def pluck(note):
        # The pins of a real cylinder are never quite in time.
        tine = s.strike(s.hz(note.pitch), 2.2, s.TINE)
        return s.at(note.start + rng.uniform(0.01, 0.025), tine, note.velocity * rng.uniform(0.85, 1))

    notes = s.phrase(_BOX_MELODY, _BOX_BEAT) + s.phrase(_BOX_BASS, _BOX_BEAT, velocity=45)
    turn = notes[-1].start + notes[-1].length
    return s.fold(s.room(s.mix(*map(pluck, notes)), 0.2, 0.9), turn)


@effect("bedroom/freeze_0", loop=True, gain_db=-4)
def freeze(rng):
    """She says "brrr", and her teeth chatter."""
    def shiver(pitch, seconds):
        trembling = s.contour(pitch, seconds) * s.vibrato(seconds, 11, 0.03)
        return baby.say(rng, trembling, "muu", seconds, breath=0.15, rough=0.8, rough_rate=24)

    def chatter(count):
        return s.bursts([0.075 * n for n in range(count)], lambda _: s.strike(rng.uniform(1350, 1600), 0.035))

    return s.fold(baby.indoors(s.at(0.05, shiver([430, 490, 440, 400], 0.8)), s.at(0.95, chatter(8), 0.35),
                               s.at(1.9, shiver([460, 510, 420], 0.55), 0.8), s.at(2.55, chatter(6), 0.3)), 3.6)


@effect("bedroom/nightlight_switch", gain_db=-3)
def nightlight_switch(rng):
    def click(pitch):
        return s.mix(s.strike(pitch, 0.05), 0.5 * s.grains(rng, 0.015, 3, 1800, 4000))

    return baby.indoors(0.7 * click(1250), s.at(0.06, click(820)), s.at(0.08, s.sparkle("G6", seconds=0.5), 0.2))


@effect("bedroom/sleep", loop=True, gain_db=-9)
def sleep(rng):
    """Two slow breaths: a tiny snore in, a sigh out."""
    def breath(index):
        snore = baby.say(rng, [260, 290, 350], "mom", 0.9, breath=0.3, level=[0, 0.7, 1, 0], rough=0.6, rough_rate=27)
        sigh = baby.say(rng, [560 - 45 * index, 470, 390], "muu", 0.8, breath=0.12, level=[0, 1, 0.5, 0])
        return s.mix(0.6 * snore, s.at(1.2, baby.breathe(rng, "u", 1.1), 0.15), s.at(1.2, sigh, 0.7))

    return s.fold(baby.indoors(s.bursts([0.1, 3.1], breath)), 6)


@effect("bedroom/wakeup")
def wakeup(rng):
    """She stretches, and is glad to see you."""
    return baby.indoors(0.8 * baby.say(rng, [370, 420, 520, 570, 470], "mm@aa", 0.85, breath=0.12),
                        s.at(0.9, s.sparkle("Bb5 Eb6 G6 Bb6", 0.09), 0.4), s.at(1.15, baby.cheer(rng, "aai", 620, 0.4)),
                        s.at(1.65, baby.giggle(rng, [610, 570, 520]), 0.7))


@effect("bedroom/yawn", gain_db=-2)
def yawn(rng):
    return baby.indoors(0.25 * baby.breathe(rng, "@a", 0.45), s.at(0.38, baby.yawn(rng)),
                        0.25 * s.bursts([1.85, 2.05], lambda _: baby.smack(rng)),
                        s.at(2.2, baby.hum(rng, [380, 400, 345], 0.3), 0.3))
