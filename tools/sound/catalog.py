"""The list of all sounds. A function in `recipes/` joins it through the decorator `effect` or `music`."""

import fnmatch
import importlib
import pkgutil
import zlib
from dataclasses import dataclass
from functools import partial
from pathlib import Path
from typing import Callable

import numpy as np

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "Sounds"
EFFECT_LOUDNESS = -18  # as mastering.loudness measures it
MUSIC_LOUDNESS = EFFECT_LOUDNESS - 8


@dataclass(frozen=True)
class Sound:
    name: str
    path: Path
    recipe: Callable
    loop: bool
    loudness: float

    def synthesize(self):
        """The raw signal. The seed comes from the name, so no sound changes when another is added."""
        return self.recipe(np.random.default_rng(zlib.crc32(self.name.encode())))


_sounds = {}


def _add(name, kind, recipe, loop, loudness):
    if name in _sounds:
        raise ValueError(f"two recipes make {name}")
    _sounds[name] = Sound(name, FOLDER / kind / f"{name}.ogg", recipe, loop, loudness)


def effect(name, variants=0, loop=False, gain_db=0):
    """Marks `recipe(rng)` as the maker of a mono effect.

    With `variants`, `recipe(rng, variant)` makes name_0, name_1 and so on. The recipe of a loop returns exactly one
    turn of it (see `fold` and `crossfade_loop`). `gain_db` sets an effect below the common loudness.
    """
    def register(recipe):
        makers = {f"{name}_{n}": partial(recipe, variant=n) for n in range(variants)} or {name: recipe}
        for resource, maker in makers.items():
            _add(resource, "Effects", maker, loop, EFFECT_LOUDNESS + gain_db)
        return recipe
    return register


def music(name):
    """Marks `recipe(rng)` as the maker of a tune: exactly one turn of a stereo loop."""
    def register(recipe):
        _add(name, "Music", recipe, True, MUSIC_LOUDNESS)
        return recipe
    return register


def find(patterns=()):
    """The sounds whose names match any of the shell patterns; all of them when there is none."""
    for module in pkgutil.iter_modules([str(Path(__file__).parent / "recipes")]):
        importlib.import_module(f"recipes.{module.name}")
    for pattern in patterns:
        if not fnmatch.filter(_sounds, pattern):
            raise SystemExit(f"no sound is called {pattern}")
    return [sound for name, sound in sorted(_sounds.items())
            if not patterns or any(fnmatch.fnmatch(name, pattern) for pattern in patterns)]
