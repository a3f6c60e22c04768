"""Real instruments: notes played by FluidSynth from a General MIDI sound font."""

import struct
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np

from .basics import RATE, fade, normalize, note_number, samples

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
DRUMS = -1  # in place of a program: the pitch of a note picks the drum

_DRUM_CHANNEL = 9
_TICKS_PER_SECOND = 2000


class Note(NamedTuple):
    start: float  # seconds
    length: float  # seconds
    pitch: int | str
    velocity: int = 90


class Part(NamedTuple):
    program: int  # General MIDI, counted from 0, or DRUMS
    notes: list
    volume: int = 100
    pan: float = 0  # -1 is left, 1 is right
    reverb: int = 40


def phrase(text, beat, start=0, velocity=90):
    """The notes of a line such as "C5 E5:2 | r:0.5 C4+G4": beats after a colon, r rests, + joins a chord."""
    notes = []
    for word in text.replace("|", " ").split():
        pitches, _, beats = word.partition(":")
        length = float(beats or 1) * beat
        if pitches != "r":
            notes += [Note(start, length, pitch, velocity) for pitch in pitches.split("+")]
        start += length
    return notes


def render(parts, tail=2.0):
    """The parts played together in stereo, with `tail` seconds after the last note for it to ring out."""
    if not SOUND_FONT.exists():
        raise FileNotFoundError(f"{SOUND_FONT} is missing: install fluid-soundfont-gm")
    seconds = max(note.start + note.length for part in parts for note in part.notes) + tail
    with tempfile.TemporaryDirectory() as folder:
        score, audio = Path(folder, "score.mid"), Path(folder, "audio.raw")
        score.write_bytes(_midi_file(parts, seconds))
        subprocess.run(["fluidsynth", "-niq", "-C0", "-g0.5", f"-r{RATE}", "-Traw", "-Ofloat", "-F", audio,
                        "-o", "synth.dynamic-sample-loading=1", SOUND_FONT, score], check=True, capture_output=True)
        return np.fromfile(audio, np.float32).reshape(-1, 2)[:samples(seconds)].astype(float)


def play(program, text, beat=0.12, velocity=90, tail=1.0):
    """One phrase on one instrument, in mono with a peak of 1: a layer for an effect."""
    mono = render([Part(program, phrase(text, beat, velocity=velocity), reverb=20)], tail).mean(axis=1)
    return normalize(fade(mono, 0, tail))  # harps and bells still ring when the tail is over


def _events(parts):
    """(seconds, message) pairs; a note ends just early, so that it never cuts off its own repeat."""
    channels = (channel for channel in range(16) if channel != _DRUM_CHANNEL)
    for part in parts:
        channel = _DRUM_CHANNEL if part.program == DRUMS else next(channels)
        yield 0, bytes([0xC0 | channel, max(part.program, 0)])
        for controller, value in ((7, part.volume), (10, round(64 + 63 * part.pan)), (91, part.reverb)):
            yield 0, bytes([0xB0 | channel, controller, value])
        for note in part.notes:
            key = note_number(note.pitch)
            yield note.start, bytes([0x90 | channel, key, int(note.velocity)])
            yield note.start + note.length - 2 / _TICKS_PER_SECOND, bytes([0x80 | channel, key, 0])


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


def _midi_file(parts, seconds):
    end_of_track = (seconds, b"\xff\x2f\x00")
    track, now = b"", 0
    for when, message in sorted(_events(parts), key=lambda event: event[0]) + [end_of_track]:
        tick = max(now, round(when * _TICKS_PER_SECOND))
        track += _variable_length(tick - now) + message
        now = tick
    ticks_per_beat = _TICKS_PER_SECOND // 2  # a file without a tempo plays two beats a second
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, ticks_per_beat) + b"MTrk" + struct.pack(">I", len(track)) + track
