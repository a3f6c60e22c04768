"""The animals game: eight friendly voices and the leaves round them."""

import numpy as np

import synth as s
from catalog import effect


def _outdoors(*layers):
    return s.room(s.mix(*layers), 0.14, 0.6)


@effect("Game5_Elephant")
def elephant(rng):
    def trumpet(pitch, seconds):
        # Two nostrils, not quite in tune, make the blare.
        return s.mix(*(s.voice(rng, s.contour(pitch, seconds) * detune, "oaaa@", seconds, size=0.85, tilt=1, breath=0.1,
                               rough=[0.7, 0.3, 0.35, 0.7], rough_rate=58) * gain
                       for detune, gain in ((1, 1), (1.02, 0.5))))

    return _outdoors(0.7 * trumpet([290, 460, 480], 0.24), s.at(0.28, trumpet([350, 570, 620, 610, 570, 420], 1.0)))


@effect("Game5_Hiena")
def hyena(rng):
    """A whoop that tumbles into a cackle."""
    def cackle(index):
        pitch = 860 * 0.95 ** index * rng.uniform(0.96, 1.04)
        return s.voice(rng, [pitch * 0.75, pitch * 1.1, pitch * 0.7], "ie", 0.095, size=1.25, tilt=-2, breath=0.15,
                       rough=0.35, rough_rate=80)

    return _outdoors(s.voice(rng, [270, 310, 470, 780], "uuo", 0.42, size=1.3),
                     s.at(0.52, s.bursts(0.115 * np.arange(8), cackle), 0.9))


@effect("Game5_Kaban")
def boar(rng):
    def oink(pitch, seconds):
        return s.voice(rng, [pitch * 0.7, pitch * 1.1, pitch * 1.5, pitch], "ooeim", seconds, size=1.35, tilt=0,
                       breath=0.2, rough=0.85, rough_rate=42)

    snort = s.voice(rng, [75, 100, 70], "o@", 0.2, size=1.6, tilt=0, breath=0.55, rough=1, rough_rate=30)
    return _outdoors(0.8 * snort, s.at(0.3, oink(165, 0.26)), s.at(0.66, oink(195, 0.3)), s.at(1.06, snort, 0.6))


@effect("Game5_Lion")
def lion(rng):
    def roar(pitch, vowels, seconds):
        return s.voice(rng, pitch, vowels, seconds, level=[0, 0.8, 1, 0.8, 0.4, 0], size=1.9, tilt=-1, breath=0.35,
                       rough=[0.9, 0.6, 0.7, 1], rough_rate=[24, 38, 30, 18])

    return _outdoors(roar([95, 175, 200, 165, 115, 80], "uoaaaou", 1.3),
                     s.at(1.35, roar([90, 125, 75], "o@u", 0.4), 0.5))


@effect("Game5_Monkey")
def monkey(rng):
    """Ooh, ooh, ooh, aah, aah!"""
    def call(index):
        if index < 3:
            pitch = 340 + 45 * index
            return 0.7 * s.voice(rng, [pitch * 0.8, pitch * 1.25, pitch], "uo", 0.16, size=1.1, breath=0.15)
        return s.voice(rng, [620, 940, 980, 720], "@aa", 0.22, tilt=-2, breath=0.15, rough=0.35, rough_rate=90)

    return _outdoors(s.bursts([0, 0.23, 0.45, 0.7, 0.98, 1.26], call))


@effect("Game5_Owl")
def owl(rng):
    def hoot(seconds, quaver=0.0):
        pitch = s.contour([350, 405, 400, 385, 345], seconds) * s.vibrato(seconds, 13, quaver)
        return s.voice(rng, pitch, "u", seconds, size=1.15, tilt=-16, breath=0.05)

    return _outdoors(hoot(0.4), s.at(0.68, hoot(0.13), 0.7), s.at(0.88, hoot(0.75, quaver=0.02)))


@effect("Game5_Parrot")
def parrot(rng):
    """Two squawks and a whistle."""
    def squawk(pitch, seconds):
        return s.voice(rng, [pitch * 0.7, pitch * 1.1, pitch, pitch * 0.8], "@aae", seconds, size=0.75, tilt=1,
                       breath=0.2, rough=0.9, rough_rate=125)

    def whistle(pitch, seconds):
        return s.tone(pitch, seconds, (1, 0.06)) * s.swell(seconds, 0.03, 0.06)

    return _outdoors(squawk(720, 0.22), s.at(0.3, squawk(800, 0.36)),
                     s.at(0.8, whistle([1150, 1500, 2300], 0.18), 0.28),
                     s.at(1.06, whistle([1200, 2100, 1600, 1100], 0.36), 0.28))


@effect("Game5_Zebra")
def zebra(rng):
    """A whinny that shakes as it falls, and a blow through the lips."""
    seconds = 1.15
    pitch = s.contour([(0, 520), (0.13, 1000), (0.3, 960), (0.7, 620), (seconds, 340)], seconds)
    whinny = s.voice(rng, pitch * s.vibrato(seconds, [13, 9], [0, 0.1, 0.14, 0.12]), "iee@a@", seconds, size=1.3,
                     tilt=-1, breath=0.15, rough=0.3, rough_rate=110) * s.vibrato(seconds, [13, 9], [0, 0.4, 0.7, 0.9])
    blow = s.voice(rng, [110, 85], "@u", 0.4, size=1.6, breath=0.7, rough=1, rough_rate=28)
    return _outdoors(whinny, s.at(1.25, blow, 0.7))


@effect("Game5_BgLeaf", variants=4, gain_db=-4)
def leaf(rng, variant):
    """A palm frond, a bush, fine grass and a broad leaf: the length, the colour and the number of shakes differ."""
    seconds, colour, shakes = ((0.75, 1500, 1), (0.6, 2100, 3), (0.45, 3000, 2), (0.8, 1000, 4))[variant]
    shaking = s.contour([0] + [level * 0.8 ** n for n in range(shakes) for level in (1, 0.2)] + [0], seconds)
    rustle = s.grains(rng, seconds, int(seconds * 350), colour * 0.6, colour * 1.8, length=0.02)
    return _outdoors(rustle * shaking, 0.25 * s.whoosh(rng, [colour * 0.5, colour, colour * 0.6], seconds))
