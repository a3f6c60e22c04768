"""Water, foam and bath toys."""

import synth as s
from catalog import effect

from . import baby


def _drops(rng, seconds, count, low, high):
    """Bubbles of many sizes at random times; the small ones ring briefly."""
    def drop(_):
        pitch = low * (high / low) ** rng.random()
        return s.bubble(pitch, 0.02 + 35 / pitch, rng.uniform(1.3, 2)) * rng.uniform(0.3, 1)

    return s.normalize(s.bursts(rng.uniform(0, seconds, count), drop))


def _splash(rng, seconds):
    spray = s.sweep(s.noise(rng, seconds), [1400, 2800, 2000], 2) * s.decay(seconds, 0.012) ** 0.7
    return s.mix(spray * s.wander(rng, seconds, 60, 0.5), s.at(0.03, _drops(rng, seconds * 0.7, 14, 600, 2400), 0.4))


@effect("bath/bubble_pop", gain_db=-2)
def bubble_pop(rng):
    return baby.indoors(s.bubble(780, 0.09, rise=2.6), 0.4 * s.pop(rng, 1100, 0.03),
                        s.at(0.05, s.bubble(1900, 0.05), 0.15))


@effect("bath/bubbles", loop=True, gain_db=-3)
def bubbles(rng):
    return s.fold(baby.indoors(_drops(rng, 3, 75, 260, 800), 0.35 * _drops(rng, 3, 110, 800, 2200)), 3)


@effect("bath/close_eye", variants=2, gain_db=-1)
def close_eye(rng, variant):
    """Water runs over her face: she squeals, or blows it from her lips."""
    if variant == 0:
        return baby.indoors(baby.cheer(rng, "uuii", 720, 0.45),
                            s.at(0.55, baby.giggle(rng, [660, 620, 560], "ie"), 0.8))
    return baby.indoors(0.7 * baby.say(rng, [400, 470, 440], "mu", 0.45, breath=0.2, rough=0.9, rough_rate=28),
                        s.at(0.55, baby.say(rng, [470, 590, 490], "uaa", 0.35)))


@effect("bath/duck_0")
def duck(rng):
    """A rubber duck quacks when it is squeezed, and squeaks as it fills again."""
    def quack(index):
        pitch = 400 - 35 * index
        return s.voice(rng, [pitch * 0.85, pitch * 1.1, pitch, pitch * 0.75], "uaae", 0.19, level=[0.2, 1, 0.9, 0.6, 0],
                       size=0.9, tilt=2, rough=0.45, rough_rate=95)

    squeak = s.tone([1150, 1500, 1650], 0.14, (1, 0.35, 0.15)) * s.swell(0.14, 0.04, 0.05)
    return baby.indoors(s.bursts([0, 0.26], quack), s.at(0.52, squeak, 0.18))


@effect("bath/joy_0")
def joy(rng):
    return baby.indoors(baby.giggle(rng, [540, 610, 660, 600], "a@"), s.at(0.85, baby.cheer(rng, "uiii", 740), 0.7),
                        0.45 * s.bursts([0.15, 0.7, 1.3], lambda _: _splash(rng, 0.45)))


@effect("bath/pistol_shoot", gain_db=-3)
def pistol_shoot(rng):
    jet = s.sweep(s.noise(rng, 0.26), [3400, 2400, 1400], 0.9) * s.contour([0, 1, 0.6, 0.25, 0], 0.26)
    return baby.indoors(0.3 * s.strike(700, 0.04), jet * s.vibrato(0.26, 48, 0.4),
                        s.at(0.1, s.bubble(480, 0.15, 2.4), 0.5))


@effect("bath/ship_1")
def ship(rng):
    """Toot, toot, and it chugs through the water."""
    def toot(seconds):
        pipes = (s.tone([(0, s.hz(note) * 0.94), (0.07, s.hz(note))], seconds, (1, 0.45, 0.3, 0.1))
                 for note in ("F4", "A4"))
        steam = s.sweep(s.noise(rng, seconds), 1300)
        return s.normalize(s.mix(*pipes, 0.4 * steam)) * s.swell(seconds, 0.04, 0.09)

    def chug(index):
        puff = s.sweep(s.noise(rng, 0.15), 700 if index % 2 else 500, 1.3) * s.decay(0.15, 0.01)
        return s.mix(puff, 0.5 * s.bubble(170, 0.1)) * min(1, (11 - index) / 4)

    return baby.indoors(toot(0.28), s.at(0.38, toot(0.6)), 0.8 * s.bursts([1.05 + 0.17 * n for n in range(11)], chug),
                        s.at(0.9, _drops(rng, 1.9, 30, 400, 1400), 0.25))


@effect("bath/shower", loop=True, gain_db=-6)
def shower(rng):
    hiss = s.crossfade_loop(s.bandpass(s.noise(rng, 4.4, -2), 700, 5000) * s.wander(rng, 4.4, 25, 0.2), 0.4)
    return s.normalize(hiss) + 0.7 * s.fold(_drops(rng, 4, 600, 900, 3800), 4)


@effect("bath/water_pop_0", gain_db=-1)
def water_pop(rng):
    return baby.indoors(s.bubble(330, 0.14, rise=2.5), s.at(0.02, _splash(rng, 0.4), 0.8))


@effect("bath/wisp", loop=True, gain_db=-5)
def wisp(rng):
    """A soapy sponge rubs to and fro."""
    def rub(index):
        way = -1 if index % 2 else 1
        foam = s.grains(rng, 0.4, 90, 1500, 4500) * s.swell(0.4, 0.15, 0.2)
        squeak = s.tone([820, 1000, 1120][::way], 0.13, (1, 0.3)) * s.swell(0.13, 0.05, 0.06) * s.vibrato(0.13, 60, 0.5)
        return s.mix(s.whoosh(rng, [600, 1400][::way], 0.4), 0.6 * foam, s.at(0.14, squeak, rng.uniform(0.08, 0.2)))

    return s.fold(s.mix(s.bursts([0.35 * n for n in range(6)], rub), 0.25 * _drops(rng, 2.1, 20, 700, 2000)), 2.1)
