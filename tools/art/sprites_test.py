#!/usr/bin/env python3
"""Checks that the committed sprites are what the drawings make, and that every sprite stands alone."""

import pathlib
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

HERE = pathlib.Path(__file__).resolve().parent
SPRITES = HERE.parent.parent / "assets" / "Sprites"


class SpritesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = pathlib.Path(tempfile.mkdtemp(prefix="sprites-test-"))
        result = subprocess.run([sys.executable, str(HERE / "make_sprites.py"), "--out", str(cls.folder)],
                                capture_output=True, text=True)
        assert result.returncode == 0, result.stderr
        cls.made = sorted(cls.folder.rglob("*.svg"))

    def test_the_committed_sprites_are_up_to_date(self):
        stale = [str(made.relative_to(self.folder)) for made in self.made
                 if not (SPRITES / made.relative_to(self.folder)).exists()
                 or (SPRITES / made.relative_to(self.folder)).read_text() != made.read_text()]
        self.assertEqual(stale, [], "run tools/art/make_sprites.py and commit the sprites it changes")

    def test_every_sprite_is_sized_and_refers_only_to_itself(self):
        for made in self.made:
            text = made.read_text()
            root = ET.fromstring(text)
            self.assertTrue(root.get("width") and root.get("height") and root.get("viewBox"), made.name)
            defined = set(re.findall(r'id="([^"]+)"', text))
            wanted = {a or b for a, b in re.findall(r'url\(#([^)]+)\)|href="#([^"]+)"', text)}
            self.assertEqual(wanted - defined, set(), made.name)
            self.assertNotIn("<filter", text, made.name)


if __name__ == "__main__":
    unittest.main()
