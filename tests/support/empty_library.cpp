// A shared library with nothing in it, which stands in for one that lacks what the game looks up in it.
