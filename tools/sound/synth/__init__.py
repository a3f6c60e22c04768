"""The synthesis library of the recipes.

A signal is a numpy array of samples at RATE: shape (n,) in mono, (n, 2) in stereo. Times are seconds, pitches
are hertz, gains are plain factors. A *contour* is a value that may change over a sound: a number, a list of
evenly spaced values, a list of (seconds, value) points, or an array with one value a sample.
"""

from .basics import (RATE, at, bursts, contour, crossfade_loop, db, decay, fade, fold, hz, join, mix, noise,
                     normalize, note_number, samples, silence, swell, times, tone, vibrato, wander)
from .filters import bandpass, highpass, lowpass, room, sweep
from .foley import BELL, GLASS, MEMBRANE, TINE, WOOD, boing, bubble, crunch, grains, pop, sparkle, strike, whoosh
from .instruments import DRUMS, Note, Part, phrase, play, render
from .machines import chuff, engine, horn, rocket, whistle
from .voices import VOWELS, voice
