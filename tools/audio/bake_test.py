#!/usr/bin/env python3
"""Checks that the sound baker makes clips of good sources and names the file and line of a bad one."""

import os
import subprocess
import sys
import tempfile
import unittest

BAKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "bake.py")


def bake(name, text):
    folder = tempfile.mkdtemp(prefix="bake-test-")
    source = os.path.join(folder, name)
    with open(source, "w") as f:
        f.write(text)
    output = os.path.join(folder, "out.ogg")
    result = subprocess.run([sys.executable, BAKER, source, output], capture_output=True, text=True)
    return result, source, output


class BakeTest(unittest.TestCase):
    def test_a_recipe_and_a_tune_bake_to_clips(self):
        for name, text in [
            ("click.sfx", "# a click\nlayer 0 0: synth 0.1 pluck 880 | fade q 0.001 0.1 0.09\nmaster: reverb 10\n"),
            ("chime.abc", "X:1\nM:4/4\nL:1/8\nQ:1/4=120\nK:D\n%%MIDI program 11\nA2 d2 f4|\n"),
        ]:
            result, _, output = bake(name, text)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertGreater(os.path.getsize(output), 1000)

    def test_a_bad_source_names_its_file_and_line(self):
        cases = [
            ("kind.sfx", "# fine\nlayer 0 0: synth 0.1 pluck 880\nwhoosh 0 0: synth 0.1 pinknoise\n", 3, "unknown"),
            ("number.sfx", "layer zero 0: synth 0.1 pluck 880\n", 1, "numbers"),
            ("sox.sfx", "\n\nlayer 0 0: synth 0.1 nosuchwave 880\n", 3, "sox"),
            ("colon.sfx", "layer 0 0 synth 0.1 pluck 880\n", 1, "expected"),
            ("silent.sfx", "layer 0 0: synth 0.2 sine 440 | vol 0\n", 1, "silent"),
            ("tune.abc", "X:1\nM:4/4\nL:1/8\nK:C\nabc d|]]] e(((f\n", 5, ""),
        ]
        for name, text, line, words in cases:
            with self.subTest(name):
                result, source, output = bake(name, text)
                self.assertEqual(result.returncode, 1)
                self.assertTrue(result.stderr.startswith(f"{source}:{line}: "), result.stderr)
                self.assertIn(words, result.stderr)
                self.assertFalse(os.path.exists(output))


if __name__ == "__main__":
    unittest.main()
