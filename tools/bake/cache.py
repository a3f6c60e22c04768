"""Results that are slow to make, stored by a hash of what they were made from and shared by all checkouts."""

import hashlib
import os
import tempfile
import time
from pathlib import Path

FOLDER = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "kibu"
KEEP_SECONDS = 30 * 24 * 3600


def digest(*parts):
    return hashlib.sha256(repr(parts).encode()).hexdigest()[:32]


def write_atomically(path, data):
    """Readers see the old file or the new one, never half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, prefix=".", delete=False) as file:
        file.write(data)
    os.chmod(file.name, 0o644)
    os.replace(file.name, path)


def cached(key, make):
    """The bytes stored under `key`; `make` supplies them the first time."""
    path = FOLDER / key
    try:
        os.utime(path)
        return path.read_bytes()
    except OSError:
        data = make()
    try:
        write_atomically(path, data)
    except OSError:
        pass  # Without a writable cache the bake is only slower.
    return data


def prune():
    """Forgets what no build has asked for in a long time."""
    oldest = time.time() - KEEP_SECONDS
    for path in FOLDER.glob("*"):
        try:
            if path.stat().st_mtime < oldest:
                path.unlink()
        except OSError:
            pass  # Another build got there first.
