"""Eating, drinking and being wiped clean."""

import synth as s
from catalog import effect

from . import baby


def _bite(rng):
    """She says "ahm"."""
    return baby.say(rng, [440, 500, 450, 400], "aamm", 0.3)


def _chew(rng, seconds=0.17):
    wet = s.sweep(s.noise(rng, seconds), [500, 1300, 600]) * s.contour([0, 1, 0.3, 0], seconds)
    return s.mix(0.6 * wet, 0.4 * s.grains(rng, seconds, 7, 700, 2400))


def _gulp(rng, pitch):
    throat = s.tone([pitch * 1.5, pitch * 0.8, pitch, pitch * 2.1], 0.15, (1, 0.4, 0.15))
    throat *= s.contour([0, 1, 0.4, 0.9, 0], 0.15)
    return s.mix(0.8 * throat, 0.3 * s.pop(rng, pitch * 2, 0.04))


@effect("kitchen/drink_milk")
def drink_milk(rng):
    def sip(index):
        suck = s.whoosh(rng, [1300, 2400], 0.14, 0.5)
        return s.mix(0.25 * suck, s.at(0.13, _gulp(rng, 240 + 25 * index)))

    return baby.indoors(s.bursts([0, 0.38, 0.76], sip),
                        s.at(1.2, baby.say(rng, [500, 470, 380], "a@", 0.4, breath=0.35), 0.7))


@effect("kitchen/eat_apple")
def eat_apple(rng):
    chews = s.bursts([0.42, 0.72, 1.02], lambda i: s.crunch(rng, 0.16, 3600 - 600 * i) * 0.8 ** i)
    return baby.indoors(s.crunch(rng, 0.3, 5000), 0.8 * chews, s.at(1.25, baby.hum(rng, [400, 480, 420], 0.3), 0.22))


@effect("kitchen/eat_cake")
def eat_cake(rng):
    """Nom, nom, nom."""
    return baby.indoors(0.8 * _bite(rng), s.at(0.2, s.grains(rng, 0.15, 25, 900, 2800), 0.3),
                        s.at(0.45, baby.babble(rng, [480, 450, 420], "mom", 0.25), 0.7),
                        0.4 * s.bursts([0.42, 0.68, 0.94], lambda _: _chew(rng)), s.at(1.35, baby.smack(rng), 0.6))


@effect("kitchen/eat_porridge")
def eat_porridge(rng):
    slurp = s.whoosh(rng, [700, 1100, 2600], 0.35, 0.6) * s.vibrato(0.35, 32, 0.7)
    return baby.indoors(0.35 * s.strike(1900, 0.2, s.GLASS), s.at(0.08, slurp, 0.5), s.at(0.4, _bite(rng), 0.8),
                        0.6 * s.bursts([0.75, 1.0], lambda _: _chew(rng)), s.at(1.27, _gulp(rng, 230), 0.8))


@effect("kitchen/happy_eat")
def happy_eat(rng):
    return baby.indoors(0.7 * baby.hum(rng, [380, 500, 560, 470, 400], 0.6),
                        s.at(0.7, baby.say(rng, [480, 600, 560, 520], "iaam", 0.28)),
                        s.at(1.0, baby.say(rng, [450, 510, 470, 410], "iaam", 0.32)),
                        s.at(1.45, baby.giggle(rng, [620, 580, 530]), 0.8))


@effect("kitchen/waiting_eat", gain_db=-1)
def waiting_eat(rng):
    """Her tummy rumbles, she smacks her lips and asks for more."""
    tummy = s.voice(rng, [95, 135, 100, 150, 90], "uou", 0.6, size=1.8, rough=0.8, rough_rate=17)
    return baby.indoors(0.6 * tummy, 0.5 * s.bursts([0.7, 0.88], lambda _: baby.smack(rng)),
                        s.at(1.1, baby.say(rng, [430, 460, 420], "aam", 0.25)),
                        s.at(1.42, baby.say(rng, [430, 480, 600], "aam", 0.36)))


@effect("kitchen/baby_clear", loop=True, gain_db=-2)
def baby_clear(rng):
    """She mumbles and giggles behind the napkin."""
    return s.fold(baby.indoors(s.at(0.05, baby.babble(rng, [430, 500, 450], "mum", 0.2), 0.7),
                               s.at(0.95, baby.giggle(rng, [580, 550, 500], "@m")),
                               s.at(1.9, baby.say(rng, [420, 500, 450], "mu", 0.4, rough=0.7, rough_rate=26), 0.7),
                               s.at(2.6, baby.giggle(rng, [610, 540], "ie"), 0.8)), 3.4)


@effect("kitchen/napkin_clear", loop=True, gain_db=-6)
def napkin_clear(rng):
    def wipe(index):
        colour = [1100, 2200] if index % 2 else [2000, 1000]
        return s.whoosh(rng, colour, 0.36, 1.3) * s.wander(rng, 0.36, 70, 0.35) * rng.uniform(0.75, 1)

    return s.fold(s.bursts([0.3 * n for n in range(6)], wipe), 1.8)
