"""Holds every include of src/ to the layers of docs/architecture.md."""

import pathlib
import re
import unittest

SOURCES = pathlib.Path(__file__).resolve().parent.parent / "src"
LAYERS = "base protocol rules platform engine services ui games views app".split()
LIBRARY_HOMES = {
    "base": ("nlohmann/", "openssl/"),
    "platform": ("SDL2/", "asio", "curl/", "sqlite3", "qrencode", "freetype/"),
}


def includes(brackets):
    """Each source file's folders below src/, with one of its includes."""
    pattern = re.compile(f"^#include {brackets[0]}(.+){brackets[1]}", re.MULTILINE)
    for file in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        for header in pattern.findall(file.read_text(encoding="utf-8")):
            yield file.relative_to(SOURCES).parts, header


class Layers(unittest.TestCase):
    def test_a_layer_uses_only_those_before_it(self):
        for source, header in includes('""'):
            allowed = LAYERS[: LAYERS.index(source[0]) + 1]
            self.assertIn(header.split("/")[0], allowed, source)

    def test_features_do_not_include_each_other(self):
        for source, header in includes('""'):
            if source[0] == "views" and len(source) > 2 and header.startswith("views/"):
                self.assertTrue(header.startswith("/".join(source[:2]) + "/"), (source, header))

    def test_each_library_is_known_to_one_folder(self):
        for source, header in includes("<>"):
            for home, prefixes in LIBRARY_HOMES.items():
                if header.startswith(prefixes):
                    self.assertEqual(source[0], home, (source, header))


if __name__ == "__main__":
    unittest.main()
