#!/usr/bin/env python3
"""Checks that the avatar generator makes 207 distinct, self-contained avatars, the same ones on every run."""

import filecmp
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

HERE = pathlib.Path(__file__).resolve().parent
sys.dont_write_bytecode = True
sys.path.insert(0, str(HERE))

import make_avatars  # noqa: E402


def generate():
    folder = pathlib.Path(tempfile.mkdtemp(prefix="avatars-test-"))
    result = subprocess.run([sys.executable, str(HERE / "make_avatars.py"), str(folder)], capture_output=True, text=True)
    assert result.returncode == 0, result.stderr
    return folder


class AvatarsTest(unittest.TestCase):
    def test_every_pack_number_has_its_own_file(self):
        folder = generate()
        names = {path.stem for path in folder.glob("*.svg")}
        expected = {f"Avatar_{n}" for n in range(135)} | {f"Avatar_Epic_{n}" for n in range(72)}
        self.assertEqual(names, expected)
        for path in folder.glob("*.svg"):
            text = path.read_text()
            ET.fromstring(text)
            defined = set(re.findall(r'id="([^"]+)"', text))
            wanted = {a or b for a, b in re.findall(r'url\(#([^)]+)\)|href="#([^"]+)"', text)}
            self.assertEqual(wanted - defined, set(), path.name)
            self.assertNotIn("$", text, path.name)

    def test_no_two_avatars_share_a_face(self):
        faces = {}
        for name, look, _epic in make_avatars.avatars():
            skin = look["skin"] if isinstance(look["skin"], str) else look["skin"][0]
            face = (tuple(map(str, look["layers"])), skin, look.get("prop"))
            faces.setdefault(face, []).append(name)
        self.assertEqual([names for names in faces.values() if len(names) > 1], [])

    def test_two_runs_write_the_same_files(self):
        first, second = generate(), generate()
        names = sorted(path.name for path in first.glob("*.svg"))
        _match, mismatch, errors = filecmp.cmpfiles(first, second, names, shallow=False)
        self.assertEqual((mismatch, errors), ([], []))


if __name__ == "__main__":
    unittest.main()
