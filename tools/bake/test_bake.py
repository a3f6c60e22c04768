"""The baker keeps its output in step with the sources, and reports broken ones."""

import gzip
import json
import tempfile
import unittest
from pathlib import Path
from unittest import mock

import bake
import cache

SQUARE = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8">{}</svg>'


class BakeTest(unittest.TestCase):
    def setUp(self):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.object(cache, "FOLDER", root / "cache"))
        self.enterContext(mock.patch.object(bake, "FONTS", []))
        self.source, self.output = root / "source", root / "output"

    def bake(self, files):
        for name, text in files.items():
            cache.write_atomically(self.source / name, text.encode())
        return [str(error) for error in bake.bake(self.source, self.output)]

    def test_only_changes_are_baked_and_stale_outputs_go(self):
        self.bake({"a/x.svg": SQUARE.format(""), "b/y.svg": SQUARE.format(""), "t.json": "1", "k.bundle": "t\n"})
        untouched = (self.output / "a/0.page").stat().st_ino
        (self.source / "b/y.svg").unlink()
        self.assertEqual(self.bake({"t.json": "22"}), [])

        self.assertEqual((self.output / "a/0.page").stat().st_ino, untouched)
        self.assertFalse((self.output / "b/0.page").exists())
        self.assertNotIn("b/y", (self.output / bake.INDEX).read_text())
        self.assertEqual(json.loads(gzip.decompress((self.output / "k.bundle").read_bytes())), {"t": "22"})

    def test_a_broken_drawing_is_named_every_time(self):
        for text in ("<svg", "<svg/>", SQUARE.format('<use href="#nothing"/>')):
            with self.subTest(text):
                self.assertIn("bad.svg", self.bake({"bad.svg": text})[0])
                self.assertIn("bad.svg", self.bake({})[0])
