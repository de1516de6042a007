"""Runs the bake tool on small projects in a temporary folder."""

import hashlib
import json
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import wave
from array import array
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools/bake"


def svg(body):
    return f'<svg width="20" height="10">{body}</svg>'


def kit(colour, more=""):
    return f'<defs><rect id="box" width="9" height="9" fill="{colour}"/>{more}</defs>'


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.project = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.baked = self.project / "build/package/res"

    def bake(self, files):
        for name, text in files.items():
            path = self.project / "res" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        environment = {**os.environ, "XDG_CACHE_HOME": str(self.project / "cache"), "HALL_JOBS": "2"}
        result = subprocess.run([sys.executable, TOOL, "--project", self.project], env=environment,
                                capture_output=True, text=True)
        self.assertEqual(result.returncode != 0, bool(result.stderr))
        return (result.stdout + result.stderr).strip()

    def pixel_size(self, name):
        return struct.unpack(">II", (self.baked / name).read_bytes()[16:24])

    def test_manifests_follow_the_package(self):
        def manifest(folder, kind="project"):
            return json.loads((self.baked / folder / f"{kind}.manifest").read_text())

        self.bake({"package_version.txt": "1.2\n", "config.txt": "{}", "t.json": "1", "game/a/x.json": "22",
                   "game/b/y.json": "3", "game/common/z.json": "4"})
        self.assertEqual(list(manifest("")["assets"]), ["res/game/common/z.json", "res/package_version.txt", "res/t.json"])
        self.assertEqual(manifest("game/a")["assets"],
                         {"x.json": {"size": 2, "sha256": hashlib.sha256(b"22").hexdigest()}})
        self.assertEqual(manifest("game/a", "version")["version"], "1.2")
        self.assertNotIn("assets", manifest("", "version"))

        self.bake({"game/a/x.json": "333"})
        self.assertEqual(manifest("game/a")["assets"]["x.json"]["size"], 3)
        (self.project / "res/game/b/y.json").unlink()
        self.bake({})
        self.assertFalse((self.baked / "game/b").exists())
        self.assertTrue((self.baked / "project.manifest").exists())

    def test_bakes_only_what_changed(self):
        files = {"kit/kit.svg": kit("red"), "a/x.svg": svg('<use href="#box"/>'), "y.jpg.svg": svg(""), "t.json": "1"}
        self.assertEqual(self.bake(files), "Baked 3 files")
        self.assertEqual(self.pixel_size("a/x.png"), (30, 15))
        self.assertEqual((self.baked / "y.jpg").read_bytes()[:2], b"\xff\xd8")
        self.assertEqual(self.bake({}), "")
        self.assertEqual(self.bake({"kit/kit.svg": kit("red", '<g id="unused"/>')}), "")
        self.assertEqual(self.bake({"kit/kit.svg": kit("blue")}), "Baked 1 files")
        self.assertEqual(self.bake({"a/_kit.svg": kit("green")}), "Baked 1 files")
        (self.baked / "t.json").unlink()
        (self.project / "res/a/x.svg").unlink()
        self.assertEqual(self.bake({}), "Baked 1 files")
        self.assertEqual(sorted(os.listdir(self.baked)), ["t.json", "y.jpg"])

    def test_family_follows_its_template(self):
        family = {"template": "_t.svg", "output": "{{name}}_{{n:02}}.png", "columns": ["name"],
                  "rows": [["a"], ["b"]], "cross": {"n": {"from": 1, "to": 2}}}
        self.bake({"f.family": json.dumps(family), "_t.svg": svg('<image href="emoji:🦊"/>')})
        self.assertEqual(self.bake({"_t.svg": '<svg width="{{n * 10}}" height="2"/>'}), "Baked 4 files")
        self.assertEqual(self.pixel_size("b_02.png"), (30, 3))

    def test_font_digits_share_one_advance(self):
        self.bake({"n.font": json.dumps({"characters": "10万", "size": 20, "fill": "#fff", "outline": "none"})})
        glyphs = json.loads((self.baked / "n.fnt").read_text())["glyphs"]
        self.assertEqual(glyphs["1"]["advance"], glyphs["0"]["advance"])
        self.assertGreater(glyphs["万"]["advance"], glyphs["0"]["advance"])
        self.assertEqual(self.pixel_size("n.png"), (glyphs["万"]["x"] + glyphs["万"]["w"], glyphs["万"]["h"]))

    def test_loop_lasts_its_beats_and_keeps_its_level(self):
        self.bake({"s.sounds": "m.wav: tempo=240 loop level=.5\n  bell gain=9: (C5:maj E5/2 -/2)x2\n  kick: x"})
        with wave.open(str(self.baked / "m.wav")) as sound:
            self.assertEqual(sound.getnframes(), sound.getframerate())
            peak = max(map(abs, array("h", sound.readframes(sound.getnframes())))) / 2**15
        self.assertTrue(0.4 < peak <= 0.5, peak)

    def test_errors_name_the_file_until_mended(self):
        cases = {
            "id.svg": (svg('<use href="#nothing"/>'), "#nothing"),
            "filter.svg": (svg('<g filter="blur"/>'), "unknown filter"),
            "image.svg": (svg('<image href="gone.png"/>'), "gone.png"),
            "xml.svg": (svg("<g>"), "line 1"),
            "table.family": ('{"output": "x.png"}', "template"),
            "note.sounds": ("a.wav:\n  bell: H4", "line 2"),
            "twice.svg": (svg(""), "also made by twice.png"),
        }
        self.bake({"twice.png": "", **{name: text for name, (text, _) in cases.items()}})
        errors = self.bake({})
        for name, (_, message) in cases.items():
            self.assertRegex(errors, f"{name}: .*{message}")


if __name__ == "__main__":
    unittest.main()
