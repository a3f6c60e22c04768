"""Holds the includes of src/ and tools/ to the one direction of the layers.

    app -> scenes -> framework -> sdk/api -> platform
    app -> sdk/root -> sdk/offers -> sdk/ui -> sdk/ads -> sdk/core -> sdk/api
    app -> standins -> platform

No scene includes another scene; all of them share scenes/common. Only app, tools and tests know standins.
platform/backends is the only code that includes the window, drawing, HTTP, sound-file and video libraries,
and only platform and app include it. Every include against the direction is printed as one line,
FILE:LINE: what is wrong, and the exit status is 1.

usage: layers.py [ROOT]   (ROOT is the checkout, by default the one this file lies in)
"""

import re
import sys
from pathlib import Path

# What each layer may include directly, besides itself; the rest follows by going down.
DIRECT = {
    "platform": {"platform/backends"},
    "platform/backends": {"platform"},
    "sdk/api": {"platform"},
    "framework": {"sdk/api"},
    "scenes": {"framework", "scenes/common"},
    "scenes/common": {"scenes"},
    "scene": {"scenes", "scenes/common"},
    "sdk/core": {"sdk/api"},
    "sdk/ads": {"sdk/core"},
    "sdk/ui": {"sdk/ads"},
    "sdk/offers": {"sdk/ui"},
    "sdk/root": {"sdk/offers"},
    "standins": {"platform"},
    "app": {"scene", "scenes", "sdk/root", "standins", "platform/backends"},
}

# The backends are the platform's own business: reaching down through the platform does not reach them.
BACKENDS_KNOWN_BY = {"platform", "platform/backends", "app"}

# System headers of the libraries that only the backends may see.
BACKEND_HEADER = re.compile(r"(SDL\w*|GL|GLES\d*|EGL|KHR|curl|libav\w*|libsw\w*|vorbis|ogg)[/._]")

# Programs that use none of the game, such as the bare window the game is measured against.
OUTSIDE_THE_GAME = {"tools/bench/bare_window.cpp"}

# Where the includes of tools and tests are found, besides src/.
OTHER_ROOTS = {"playtest": "tools", "play": "tests", "support": "tests"}

# The first folders of our own includes; any other quoted name is a library's.
OUR_ROOTS = {"platform", "sdk", "framework", "scenes", "standins", "app", *OTHER_ROOTS}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def reachable(layer):
    """Every layer that `layer` may include, itself too."""
    seen, todo = {layer}, [layer]
    while todo:
        for below in DIRECT.get(todo.pop(), ()):
            if below not in seen:
                seen.add(below)
                todo.append(below)
    if layer not in BACKENDS_KNOWN_BY:
        seen.discard("platform/backends")
    return seen


def layer_of(path):
    """The layer of a path below src/ and its name in messages: ("scene", "scenes/rooms/kitchen") for a
    scene, (layer, layer) for the rest, (None, None) for what lies outside the layers."""
    parts = path.split("/")
    top = parts[0]
    if top == "platform":
        layer = "platform/backends" if parts[1:2] == ["backends"] and len(parts) > 2 else "platform"
    elif top == "sdk" and len(parts) > 2:
        layer = "/".join(parts[:2])
    elif top == "scenes" and len(parts) == 2:
        layer = "scenes"
    elif top == "scenes" and parts[1] == "common":
        layer = "scenes/common"
    elif top == "scenes":
        # A scene is a folder of rooms/ or games/; the front's levels share the front/ folder.
        folder = parts[:3] if (parts[1] != "front" or len(parts) > 3) else parts[:2]
        return "scene", "/".join(folder)
    elif top in ("framework", "standins", "app"):
        layer = top
    else:
        return None, None
    return layer, layer


def problem(source, included):
    """What is wrong with `source` (a path below src/) including `included` (a path below src/), or None."""
    layer, name = layer_of(source)
    target, target_name = layer_of(included)
    if layer is None or target is None or name == target_name:
        return None
    if layer == "scene" and target == "scene":
        return "a scene includes no other scene"
    if target in reachable(layer):
        return None
    if target == "standins":
        return "only app, tools and tests know standins"
    return f"{name} may not include {target_name}"


def check_file(root, file):
    """The lines of one file that break the direction, each as 'FILE:LINE: what is wrong'."""
    root = Path(root)
    relative = file.relative_to(root).as_posix()
    in_src = relative.startswith("src/")
    in_backends = relative.startswith("src/platform/backends/") or relative in OUTSIDE_THE_GAME
    errors = []
    for number, line in enumerate(file.read_text(errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        bracket, written = match.groups()
        included = written
        where = f"{relative}:{number}: "
        if bracket == "<":
            if not in_backends and BACKEND_HEADER.match(included):
                errors.append(where + f"<{written}>: only platform/backends includes SDL, GL, curl or libav")
            continue
        # The compiler looks for a quoted name beside the including file first, then along the include
        # path: a name beside it is taken as the file it is, and one that does not begin with a folder of
        # ours is a library's header, held to the same rule as one in <>.
        beside = (file.parent / included).resolve()
        if beside.is_file():
            if not beside.is_relative_to(root.resolve()):
                continue
            found = beside.relative_to(root.resolve()).as_posix()
            if found.split("/")[0] != "src":
                if in_src:
                    errors.append(where + f'"{written}": src/ knows nothing of {found.split("/")[0]}/')
                continue
            included = found[len("src/") :]
        elif included.split("/")[0] not in OUR_ROOTS:
            if not in_backends and BACKEND_HEADER.match(included):
                errors.append(where + f'"{written}": only platform/backends includes SDL, GL, curl or libav')
            continue
        first = included.split("/")[0]
        if first in OTHER_ROOTS:
            if in_src:
                errors.append(where + f'"{written}": src/ knows nothing of {OTHER_ROOTS[first]}/')
            continue
        if in_src:
            why = problem(relative[len("src/") :], included)
            if why:
                errors.append(where + f'"{written}": {why}')
    return errors


def check(root):
    root = Path(root)
    errors = []
    for folder in ("src", "tools"):
        for file in sorted((root / folder).rglob("*")):
            if file.suffix in (".h", ".cpp"):
                errors += check_file(root, file)
    return errors


def main(argv):
    root = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parents[2]
    errors = check(root)
    for error in errors:
        print(error)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
