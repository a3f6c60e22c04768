"""What each toy of the colour-sorting game says when it is picked up: a second or so that names it."""

import numpy as np

import synth as s
from catalog import effect


def _toy(name, gain_db=-1):
    return effect(f"Game4_ItemTake_{name}", gain_db=gain_db)


def _drive(rng, firings, pipe, seconds):
    """An engine that starts at once and fades into the distance."""
    return s.engine(rng, firings, pipe, seconds) * s.swell(seconds, 0.002, seconds / 3)


def _drone(firings, seconds):
    """The "vroom" of a fast engine: its firings heard as a pitch."""
    return s.normalize(s.bandpass(s.tone(firings, seconds, [1 / k for k in range(1, 25)]), 250, 1600))


def _drips(rng, starts, low, high):
    return s.bursts(starts, lambda n: rng.uniform(0.6, 1) * s.bubble(rng.uniform(low, high), 0.1))


@_toy("Airplane")
def airplane(rng):
    """A propeller flies past, dropping in pitch."""
    firings = [125, 160, 165, 110, 95]
    propeller = (_drone(firings, 1.3) + 0.5 * s.engine(rng, firings, 420, 1.3)) * s.vibrato(1.3, 19, 0.3)
    return s.mix(propeller * s.swell(1.3, 0.25, 0.7), 0.3 * s.whoosh(rng, [1100, 1900, 700], 1.3))


@_toy("Bicycle", gain_db=-3)
def bicycle(rng):
    ring = s.bursts(0.036 * np.arange(5), lambda n: s.strike((1760, 1772)[n % 2], 0.7, s.GLASS))
    return s.room(s.bursts((0, 0.33), lambda n: ring))


@_toy("Car1")
def small_car(rng):
    beeps = s.bursts((0, 0.2), lambda n: s.horn((440, 554), (0.12, 0.24)[n]))
    return s.room(s.mix(beeps, 0.3 * _drive(rng, [35, 45, 35], 260, 0.7)))


@_toy("Car2")
def racing_car(rng):
    revs = [(0, 45), (0.18, 115), (0.38, 55), (0.75, 180), (1.1, 140)]
    return s.room(_drone(revs, 1.1) * s.swell(1.1, 0.08, 0.4) + 0.7 * _drive(rng, revs, 270, 1.1))


@_toy("Car11")
def siren_car(rng):
    siren = s.join(*(s.horn((pitch,), 0.24, 1600) for pitch in (698, 523, 698, 523)))
    return s.room(s.mix(s.fade(siren, 0.03, 0.25), 0.35 * _drive(rng, [40, 60], 230, 1)))


@_toy("Moped")
def moped(rng):
    return s.room(s.mix(_drive(rng, [16, 22, 50, 62, 40], 520, 1), s.at(0.85, s.horn((740,), 0.14), 0.4)))


@_toy("Tractor")
def tractor(rng):
    return s.room(s.mix(_drive(rng, [7, 12, 13, 9], 210, 1.1), s.at(0.7, s.horn((196, 247), 0.28, 1300), 0.3)), 0.3)


@_toy("Rocet")
def rocket(rng):
    flame = s.rocket(rng, [300, 700, 2200], 1) * s.swell(1, 0.1, 0.6)
    return s.mix(flame, s.at(0.15, s.whistle(rng, [400, 700, 1700], 0.8), 0.2))


@_toy("Steamboat")
def steamboat(rng):
    def toot(n):
        seconds = (0.25, 0.6)[n]
        return s.mix(*(s.whistle(rng, [(0, 0.93 * pitch), (0.07, pitch)], seconds, 0.5) for pitch in (349, 440, 523)))

    return s.room(s.mix(s.bursts((0, 0.33), toot), 0.6 * s.chuff(rng)), 0.3, 0.6)


@_toy("Apple")
def apple(rng):
    """One crisp bite."""
    return s.room(s.mix(s.crunch(rng, 0.12, 4500), s.at(0.1, s.crunch(rng, 0.3, 3800))), 0.1)


@_toy("Pear")
def pear(rng):
    """A softer bite, and "mmm"."""
    return s.room(s.mix(s.crunch(rng, 0.22, 2400), s.at(0.28, s.voice(rng, [340, 450, 420, 320], "m", 0.5), 0.35)), 0.1)


@_toy("Watermelon")
def watermelon(rng):
    """Two hollow knocks and a juicy slurp."""
    knocks = s.bursts((0, 0.16), lambda n: s.strike((210, 240)[n], 0.17))
    slurp = s.whoosh(rng, [700, 1200, 2700], 0.36, 0.6) * s.vibrato(0.36, 32, 0.7)
    return s.room(s.mix(knocks, s.at(0.32, slurp, 0.5), 0.4 * _drips(rng, (0.62, 0.72), 700, 1000)), 0.1)


@_toy("Ball")
def ball(rng):
    def bounce(n):
        return 0.78 ** n * s.mix(s.bubble(290 + 12 * n, 0.17, rise=0.55), 0.25 * s.strike(820, 0.14, s.GLASS))

    return s.room(s.bursts(0.95 * (1 - 0.7 ** np.arange(7)), bounce))


@_toy("Bowl")
def bowl(rng):
    """A spoon on china."""
    return s.room(s.bursts((0, 0.16, 0.27), lambda n: (1, 0.5, 0.8)[n] * s.strike(1040 + 5 * n, 0.6, s.GLASS)))


@_toy("Bucket")
def bucket(rng):
    """A tin clonk and the rattle of the handle."""
    tin = ((1, 1, 1), (1.47, 0.8, 0.8), (2.09, 0.7, 0.7), (3.3, 0.5, 0.5), (4.6, 0.3, 0.3))
    handle = s.bursts((0.2, 0.3, 0.37, 0.42), lambda n: 0.7 ** n * s.strike(rng.uniform(760, 840), 0.12, tin))
    return s.room(s.mix(s.strike(310, 0.55, tin), 0.6 * handle))


@_toy("Drum")
def drum(rng):
    """Rat-a-tat-tum."""
    def hit(n):
        snares = s.bandpass(s.noise(rng, 0.14), 1200, 4500) * s.decay(0.14)
        return s.mix(s.strike((260, 260, 260, 175)[n], (0.2, 0.15, 0.15, 0.45)[n], s.MEMBRANE), 0.7 * snares)

    return s.room(s.bursts((0, 0.17, 0.255, 0.36), hit))


@_toy("Whirligig", gain_db=-2)
def spinning_top(rng):
    """A humming top is pumped, sings its chord and slows."""
    speed = s.contour([0.7, 1, 1, 0.96, 0.88], 1.3)
    hum = s.mix(*(s.tone(pitch * speed, 1.3, (1, 0.2)) for pitch in (523, 659, 784)))
    whirl = s.normalize(hum * s.vibrato(1.3, [9, 17, 12, 6], 0.5)) * s.swell(1.3, 0.25, 0.6)
    return s.room(s.mix(0.6 * s.bursts(0.03 * np.arange(7), lambda n: s.strike(900 + 70 * n, 0.03)), whirl))


@_toy("Slime")
def slime(rng):
    def squelch(colour, seconds):
        return s.whoosh(rng, colour, seconds, 0.45) * s.vibrato(seconds, [22, 45], 0.8)

    return s.room(s.mix(squelch([1500, 450], 0.24), s.at(0.2, squelch([400, 700, 1900], 0.32)),
                        s.at(0.48, s.boing([200, 380], 0.3, rate=17), 0.7)), 0.1)


@_toy("Bird", gain_db=-4)
def bird(rng):
    def tweet(n):
        seconds = (0.09, 0.09, 0.26)[n]
        pitch = s.contour([2000, 3000, 2500 + 200 * n], seconds) * s.vibrato(seconds, 38, 0.03 * n)
        return s.tone(pitch, seconds, (1, 0.08)) * s.swell(seconds, 0.02, seconds / 2)

    return s.room(s.bursts((0, 0.14, 0.32), tweet))


@_toy("Duck")
def duck(rng):
    def quack(n):
        return s.voice(rng, [250 - 15 * n, 290 - 15 * n, 210], "uaa@", 0.19, level=[0.5, 1, 0.9, 0], size=0.95,
                       tilt=1, rough=0.45, rough_rate=85)

    return s.room(s.bursts((0, 0.26), quack))


@_toy("Dragon")
def dragon(rng):
    """A small dragon's best "rawr", and a puff of smoke."""
    roar = s.voice(rng, [170, 270, 240, 150], "uaao", 0.7, size=1.5, breath=0.2, tilt=-2, rough=0.6, rough_rate=32)
    return s.room(s.mix(roar, s.at(0.6, s.whoosh(rng, [1500, 600], 0.4, 1.6), 0.4)))


@_toy("Fish")
def fish(rng):
    """Blub, blub, and a flick of the tail."""
    blubs = s.bursts((0, 0.17, 0.31), lambda n: s.bubble((270, 340, 430)[n], 0.17, rise=2.3))
    return s.room(s.mix(blubs, s.at(0.4, s.whoosh(rng, [2400, 1300], 0.18, 1.5), 0.3),
                        0.4 * _drips(rng, (0.5, 0.57, 0.67), 800, 1400)))


@_toy("Whale")
def whale(rng):
    """A long call from the deep, then the spout."""
    call = s.voice(rng, [210, 300, 480, 440, 310], "muou", 0.9, size=1.3, breath=0.01, tilt=-8)
    spout = s.mix(s.whoosh(rng, [900, 2600, 1800], 0.45, 1.4), 0.6 * _drips(rng, (0.3, 0.38, 0.48), 700, 1300))
    return s.mix(s.room(call, 0.5, 0.9), s.at(0.8, spout, 0.5))
