"""What the tests of the real game in a real window share: an X server of their own, and looks at its screen."""

import struct
import subprocess
import sys
import time

WIDTH, HEIGHT = 640, 360
GLANCE = 0.2  # seconds between two looks


def start_x_server(folder):
    """An X server whose screen is kept in `folder`; gives it, with its display's number once it is ready."""
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
                               "-fbdir", folder], stdout=subprocess.PIPE, text=True)
    display = server.stdout.readline().strip()  # printed once it is ready
    if not display:
        server.kill()
        sys.exit("Xvfb did not start")
    return server, display


def has_picture(folder):
    """Whether anything but black is on the virtual screen."""
    dump = (folder / "Xvfb_screen0").read_bytes()
    header_size, = struct.unpack_from(">I", dump, 0)
    colour_count, = struct.unpack_from(">I", dump, 76)
    start = header_size + colour_count * 12
    return any(dump[start:start + WIDTH * HEIGHT * 4])


def wait_for(condition, seconds, what):
    """Ends the test with `what` unless `condition` holds within the time."""
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            sys.exit(what)
        time.sleep(GLANCE)
