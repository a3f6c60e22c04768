"""Turns lead sheets into a band's performance.

A lead sheet has one bar a line: its chords, which share the bar evenly, then "|", then the melody written as for
`synth.phrase` and counted in eighth notes. A player decides what one instrument does with each bar.
"""

import re
from dataclasses import dataclass
from typing import Callable, NamedTuple

import numpy as np

import mastering
import synth as s

_CHORD_KINDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10)}
_DRUM_KEYS = {"kick": 36, "stick": 37, "clap": 39, "bongo": 60, "low_bongo": 61, "conga": 63, "low_conga": 64,
              "block": 76, "low_block": 77, "shaker": 82}
_OCTAVE, _FIFTH, _MINOR_THIRD = 12, 7, 3
_VELOCITY, _ACCENT, _UNEVENNESS = 76, 9, 4
_RING_OUT = 4  # seconds


class Bar(NamedTuple):
    chords: list  # the pitch classes of each, root first
    melody: list  # notes timed in eighths
    eighths: float

    def chord_at(self, eighth):
        return self.chords[int(eighth * len(self.chords) / self.eighths)]


@dataclass(frozen=True)
class Player:
    program: int
    notes_for: Callable  # gives the notes of a bar, timed in eighths
    level_db: float  # its loudness in the mix, whatever the sound font makes of the instrument
    pan: float
    hold: float = 0.92  # the share of its written length for which a note sounds


def lead(program, octave=0, level_db=0, pan=0, hold=0.92):
    """Plays the melody."""
    def notes_for(bar):
        return [note._replace(pitch=note.pitch + octave * _OCTAVE) for note in bar.melody]
    return Player(program, notes_for, level_db, pan, hold)


def second_voice(program, level_db, pan=0):
    """Follows the melody's longer notes on the nearest note of the chord that is a third or more below."""
    def notes_for(bar):
        def below(note):
            chord = bar.chord_at(note.start)
            return next(key for key in range(note.pitch - _MINOR_THIRD, 0, -1) if key % _OCTAVE in chord)
        return [note._replace(pitch=below(note)) for note in bar.melody if note.length > 1]
    return Player(program, notes_for, level_db, pan)


def backing(program, pattern, lowest, level_db, pan=0, hold=0.92):
    """Repeats a bar-long pattern on the chords, from the note `lowest` up.

    The pattern's pitches are "root", "fifth", "chord", or a number that counts the chord's notes upwards from 1.
    """
    floor = s.note_number(lowest)

    def keys(word, bar, chord):
        def place(pitch_class):
            return floor + (pitch_class - floor) % _OCTAVE

        if word in ("root", "fifth"):
            # A chord that has only half a bar must be heard on its root.
            return [place(chord[0] + (_FIFTH if word == "fifth" and len(bar.chords) == 1 else 0))]
        voicing = sorted(map(place, chord))
        return voicing if word == "chord" else [(voicing + [key + _OCTAVE for key in voicing])[int(word) - 1]]

    def notes_for(bar):
        return [note._replace(pitch=key) for note in s.phrase(pattern, 1)
                for key in keys(note.pitch, bar, bar.chord_at(note.start))]
    return Player(program, notes_for, level_db, pan, hold)


def drums(pattern, level_db, pan=0):
    """Repeats a bar-long pattern of drums, called by name."""
    notes = [note._replace(pitch=_DRUM_KEYS[note.pitch]) for note in s.phrase(pattern, 1)]
    return Player(s.DRUMS, lambda bar: notes, level_db, pan)


def perform(rng, form, eighths_per_bar, eighth, swing=0, reverb=45):
    """One turn of a stereo loop. `form` lists (lead sheet, players); `swing` delays every second eighth by a share."""
    def seconds(position):
        return eighth * (position + swing * (1 - abs(position % 2 - 1)))

    notes, position = {}, 0
    for sheet, players in form:
        for line in sheet.strip().splitlines():
            bar = _read_bar(line, eighths_per_bar)
            for player in players:
                for note in player.notes_for(bar):
                    start, end = seconds(position + note.start), seconds(position + note.start + note.length)
                    played = s.Note(start, (end - start) * player.hold, note.pitch, _touch(rng, note, bar))
                    notes.setdefault(player, []).append(played)
            position += bar.eighths
    return s.fold(s.mix(*(_record(player, played, reverb) for player, played in notes.items())), seconds(position))


def _read_bar(line, eighths):
    chords, melody = line.split("|")
    if sum(float(word.partition(":")[2] or 1) for word in melody.split()) != eighths:
        raise ValueError(f"this bar is not {eighths} eighths long: {line.strip()}")
    return Bar([_read_chord(name) for name in chords.split()],
               [note._replace(pitch=s.note_number(note.pitch)) for note in s.phrase(melody, 1)], eighths)


def _read_chord(name):
    root, kind = re.fullmatch(r"([A-G][#b]?)(.*)", name).groups()
    return [(s.note_number(root + "4") + interval) % _OCTAVE for interval in _CHORD_KINDS[kind]]


def _touch(rng, note, bar):
    """A velocity that leans on the first beat and is never quite even, as a hand plays."""
    weight = 1 if note.start == 0 else 0 if note.start % 2 == 0 or note.start == bar.eighths / 2 else -1
    return _VELOCITY + _ACCENT * weight + rng.integers(-_UNEVENNESS, _UNEVENNESS + 1)


def _record(player, notes, reverb):
    track = s.render([s.Part(player.program, notes, pan=player.pan, reverb=reverb)], _RING_OUT)
    return track * s.db(player.level_db - mastering.loudness(track))
