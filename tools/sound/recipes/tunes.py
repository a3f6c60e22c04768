"""The five tunes, as lead sheets (see `arranging`).

Each has an opening, a question that ends open, an answer that ends at home, and a contrasting middle. The melody
passes between instruments, so that a long stay in one level does not wear on the ear.
"""

from arranging import backing, drums, lead, perform, second_voice
from catalog import music
from synth.programs import (BANJO, BASSOON, CELESTA, CLARINET, FLUTE, GLOCKENSPIEL, GUITAR, HARP, MARIMBA, OCARINA,
                            PIANO, PIZZICATO, SLOW_STRINGS, STEEL_DRUM, TUBA, UPRIGHT_BASS, VIBRAPHONE, XYLOPHONE)


@music("menu")
def menu(rng):
    """A sunny stroll in F major, lightly swung."""
    opening = """
        F       | C5:2 F5 G5 A5:2 F5:2
        Bb F    | D5 F5 Bb5:2 A5:2 F5:2
        Gm7 C7  | G5:2 D5 F5 E5:2 G5:2
        F       | A5 G5 F5:2 C5:2 r:2"""
    question = opening + """
        Dm      | D5:2 F5 G5 A5:2 F5:2
        Bb      | D5 F5 Bb5:2 D6:2 Bb5:2
        G7      | B5:2 A5 G5 D5:2 F5:2
        C7      | G5:5 r:3"""
    answer = opening + """
        F7      | C5:2 F5 G5 A5:2 C6:2
        Bb Bbm  | D6:2 Bb5:2 Db6:2 Bb5:2
        F C7    | A5 C6 A5 F5 G5:2 E5:2
        F       | F5:5 r:3"""
    middle = """
        Bb      | D5:3 F5 Bb5:2 A5:2
        C       | G5:3 E5 C5:4
        Am      | C5:3 E5 A5:2 G5:2
        Dm      | F5:3 E5 D5:4
        Gm      | Bb4:2 D5:2 G5:2 F5:2
        C7      | E5:2 G5:2 Bb5:4
        F D7    | A5:2 F5:2 F#5:2 A5:2
        Gm7 C7  | G5:2 F5:2 E5:2 D5:2"""
    marimba, flute = lead(MARIMBA), lead(FLUTE, level_db=-1, pan=0.1)
    bells = lead(GLOCKENSPIEL, level_db=-10, pan=0.35)
    clarinet = second_voice(CLARINET, -8, pan=-0.25)
    ripple = backing(HARP, "1 2 3 4 2 3 4 3", "F3", -7, pan=-0.4, hold=1.5)
    strum = backing(GUITAR, "r:2 chord chord r:2 chord chord", "G3", -6, pan=-0.4, hold=0.7)
    rhythm = [backing(UPRIGHT_BASS, "root:3 r fifth:3 r", "A1", -4),
              drums("shaker:2 shaker shaker shaker:2 shaker shaker", -21, pan=0.4)]
    beat = drums("kick:2 stick:2 kick:2 stick:2", -15)
    return perform(rng, [(question, [marimba, strum, *rhythm]),
                         (answer, [marimba, bells, strum, beat, *rhythm]),
                         (middle, [flute, ripple, *rhythm]),
                         (answer, [flute, bells, clarinet, strum, beat, *rhythm])],
                   eighths_per_bar=8, eighth=0.26, swing=0.22)


@music("gameroom")
def game_room(rng):
    """A skipping six-eight in C major, sparse enough for the baby to be heard over it."""
    opening = """
        C       | E5:2 C5 G4:2 C5
        C       | E5 F5 G5 E5:2 r
        F       | F5:2 C5 A4:2 C5
        C       | E5 D5 C5 G4:2 r"""
    question = opening + """
        Dm      | A4:2 D5 F5:2 E5
        G7      | D5:2 B4 G4 A4 B4
        C Am    | C5:2 E5 A5:2 E5
        D7 G    | F#5:2 D5 G5:2 r"""
    answer = opening + """
        F       | A4:2 C5 F5:2 A5
        Dm G7   | F5 E5 D5 B4:2 G5
        C G7    | E5:2 C5 D5:2 B4
        C       | C5:3 r:3"""
    middle = """
        Am      | A5:3 E5:2 A5
        Em      | G5:3 B4:2 r
        F       | A4 C5 F5 A5:2 F5
        C       | G5:3 E5:2 r
        Dm      | F5:3 D5:2 F5
        Am      | E5:3 A4:2 r
        D7      | F#4 A4 C5 E5:2 D5
        G7      | B4:2 D5 G5:2 F5"""
    clarinet, piano = lead(CLARINET, level_db=-1, hold=0.75), lead(PIANO, pan=0.1)
    vibraphone, celesta = lead(VIBRAPHONE), lead(CELESTA, octave=1, level_db=-9, pan=0.35)
    bassoon = backing(BASSOON, "root:2 r fifth:2 r", "C2", -6, hold=0.7)
    bass = backing(UPRIGHT_BASS, "root:3 fifth:3", "A1", -5)
    plucks = backing(PIZZICATO, "r:2 chord r:2 chord", "G3", -8, pan=-0.4)
    ripple = backing(GUITAR, "1 2 3 4 3 2", "E3", -7, pan=-0.35, hold=1.3)
    clock = drums("block:3 low_block:3", -19, pan=0.45)
    return perform(rng, [(question, [clarinet, plucks, bass]),
                         (answer, [clarinet, celesta, plucks, bass, clock]),
                         (middle, [vibraphone, ripple, bass]),
                         (question, [piano, plucks, bassoon, clock]),
                         (middle, [clarinet, ripple, bass]),
                         (answer, [piano, celesta, plucks, bassoon, clock])],
                   eighths_per_bar=6, eighth=0.23)


@music("bedroom")
def lullaby(rng):
    """A slow cradle song in E flat, in three."""
    opening = """
        Eb      | G5:3 Bb5 G5:2
        Cm      | Eb5:4 G5:2
        Ab      | Ab5:3 G5 F5 Eb5
        Eb      | G5:6"""
    question = opening + """
        Fm      | F5:3 Ab5 F5:2
        Eb      | Eb5:4 Bb4:2
        Ab      | C5:2 Eb5:2 G5:2
        Bb      | F5:6"""
    middle = """
        Cm      | C6:4 G5:2
        Gm      | Bb5:4 D5:2
        Ab      | Eb5:2 F5 G5 Ab5:2
        Eb      | Bb5:6
        Ab      | C6:3 Bb5 Ab5:2
        Cm      | G5:4 Eb5:2
        F7      | F5:2 G5:2 A5:2
        Bb7     | Bb5:4 Ab5:2"""
    answer = opening + """
        Fm      | F5:3 Ab5 C6:2
        Bb7     | Bb5:4 D5:2
        Ab      | C5:2 Eb5:2 F5:2
        Eb      | Eb5:6"""
    celesta, flute = lead(CELESTA, hold=1), lead(FLUTE, level_db=-2, pan=0.15, hold=0.97)
    cradle = [backing(HARP, "r 1 2 3 4 3", "G3", -5, pan=-0.35, hold=1.6),
              backing(HARP, "root:6", "Eb2", -7),
              backing(SLOW_STRINGS, "chord:6", "Eb3", -13, pan=0.3, hold=0.98)]
    return perform(rng, [(question, [celesta, *cradle]),
                         (middle, [flute, *cradle]),
                         (answer, [celesta, second_voice(VIBRAPHONE, -9, pan=0.3), *cradle])],
                   eighths_per_bar=6, eighth=0.42, reverb=75)


@music("tabletgame")
def tablet_game(rng):
    """A calypso in G major for bouncing and popping."""
    opening = """
        G       | B4 D5:2 G5:2 D5 B4 r
        C       | C5 E5:2 G5:2 E5 C5 r
        D7      | A4 C5:2 F#5:2 E5 D5 C5
        G       | B4:3 D5:3 r:2"""
    question = opening + """
        Em      | B4 E5:2 G5:2 E5 B4 r
        Am      | C5 E5:2 A5:2 G5 E5 r
        A7      | C#5 E5:2 G5:2 F#5 E5 r
        D7      | D5:3 A4:3 r:2"""
    answer = opening + """
        G7      | B4 D5:2 F5:2 D5 B4 r
        C       | C5 E5:2 A5:2 G5 E5 r
        Am D7   | E5 C5:2 A4:2 D5 F#5 r
        G       | G5:3 G4:3 r:2"""
    middle = """
        C       | G5:3 E5:3 G5:2
        D       | A5:3 F#5:3 D5:2
        Bm      | F#5:3 D5:3 B4 D5
        Em      | E5:6 r:2
        Am      | E5:3 C5:3 E5:2
        D7      | F#5:3 A5:3 F#5:2
        G E7    | G5:3 D5 G#5:2 E5:2
        Am D7   | A5:2 E5:2 F#5:2 D5:2"""
    pans, ocarina = lead(STEEL_DRUM), lead(OCARINA, level_db=-2, pan=0.1)
    lower_pans = second_voice(STEEL_DRUM, -7, pan=0.35)
    band = [backing(UPRIGHT_BASS, "root:3 root fifth:2 root:2", "A1", -4, hold=0.8),
            backing(MARIMBA, "r chord r chord r:2 chord r", "G3", -7, pan=-0.4),
            drums("shaker shaker shaker shaker shaker shaker shaker shaker", -21, pan=0.45)]
    hand_drums = drums("kick:2 bongo low_bongo kick r conga low_conga", -12, pan=-0.15)
    return perform(rng, [(question, [pans, *band]),
                         (answer, [pans, hand_drums, *band]),
                         (middle, [ocarina, second_voice(VIBRAPHONE, -8, pan=0.35), hand_drums, *band]),
                         (answer, [pans, lower_pans, hand_drums, *band])],
                   eighths_per_bar=8, eighth=0.24)


@music("tabletgame_ostrich")
def ostrich_run(rng):
    """A galop in D major, with wood blocks for running feet."""
    opening = """
        D       | D5 r A4 D5 F#5 r D5 F#5
        D       | A5 A5 B5 A5 F#5:2 D5 r
        G       | G5 r D5 G5 B5 r A5 G5
        D       | F#5 G5 A5 F#5 D5:2 r:2"""
    question = opening + """
        Bm      | B4 r D5 F#5 B5 r A5 F#5
        E7      | G#5 r E5 G#5 B5 r G#5 E5
        A       | A5 r E5 r C#5 D5 E5 r
        A7      | G5 F#5 E5 C#5 A4:2 r:2"""
    answer = opening + """
        D7      | D5 r F#5 A5 C6 r B5 A5
        G       | B5 r G5 D5 B4 r D5 G5
        D A7    | F#5 A5 F#5 D5 E5 G5 E5 C#5
        D       | D5 r A4 r D5:2 r:2"""
    middle = """
        G       | B4:3 D5 G5:4
        G       | G5 F#5 E5 F#5 G5:2 B4:2
        D       | A4:3 D5 F#5:4
        D       | F#5 E5 D5 E5 F#5:2 A4:2
        Em      | G4:2 B4:2 E5:2 G5:2
        Bm      | F#5:2 D5:2 B4:4
        E7      | B4:2 E5:2 G#5:2 B5:2
        A7      | A5 r G5 r E5 r C#5 r"""
    xylophone, clarinet = lead(XYLOPHONE, level_db=-1), lead(CLARINET, level_db=-1, pan=0.1, hold=0.8)
    flute = lead(FLUTE, level_db=-5, pan=0.3, hold=0.8)
    chops = backing(BANJO, "r:2 chord r:3 chord r", "F#3", -8, pan=-0.4)
    rolls = backing(BANJO, "1 2 4 1 3 4 2 3", "F#3", -8, pan=-0.4)
    tuba = backing(TUBA, "root:2 r:2 fifth:2 r:2", "A1", -4, hold=0.8)
    feet = drums("low_block:2 block block low_block:2 block block", -15, pan=0.4)
    beat = drums("kick:2 stick:2 kick:2 stick:2", -14)
    return perform(rng, [(question, [xylophone, chops, tuba, feet]),
                         (answer, [xylophone, flute, chops, tuba, feet, beat]),
                         (middle, [clarinet, rolls, tuba, beat]),
                         (question, [clarinet, chops, tuba, feet]),
                         (answer, [xylophone, flute, rolls, tuba, feet, beat])],
                   eighths_per_bar=8, eighth=0.19)
