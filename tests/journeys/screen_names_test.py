"""Holds the README's list of the screens that the code opens by a name that no screen has."""

import pathlib
import re
import unittest

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
SOURCES = ROOT / "src"
OPENERS = (
    "pushLayer|pushOnTopLayer|pushTopLayer|pushUnderTopLayer|runLayer|popUp"
    "|pushLayerForGame|pushTopLayerForGame|pushOnTopLayerForGame|runLayerForGame"
)
NAME = re.compile(r'"([A-Za-z][A-Za-z0-9_]*)"')


def first_argument(text, start):
    """The text of the call's first argument, from just after its opening bracket."""
    depth = 0
    for index in range(start, len(text)):
        char = text[index]
        if char in "([{":
            depth += 1
        elif char in ")]}":
            if depth == 0:
                return text[start:index]
            depth -= 1
        elif char == "," and depth == 0:
            return text[start:index]
    return text[start:]


def opened_names(text):
    """The screen names that one source file opens."""
    constants = dict(re.findall(r'\b(k\w+) = "([^"]+)"', text))
    names = set()
    for call in re.finditer(rf"\b(?:{OPENERS})\(", text):
        argument = first_argument(text, call.end()).strip()
        names.update(NAME.findall(argument))
        if argument in constants:
            names.add(constants[argument])
    # Buttons that lead to a screen, wired from a table or a helper.
    names.update(re.findall(r'\b(?:offer|leadTo)\("\w+", "(\w+)"\)', text))
    names.update(re.findall(r'\bOffer\{"\w+", "(\w+)"\}', text))
    if "MenuEntry" in text:
        names.update(re.findall(r'\{"\w+", "(\w+)"\}', text))
    return names


def sources():
    for file in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        yield file.read_text(encoding="utf-8")


def unregistered():
    opened, registered = set(), set()
    for text in sources():
        opened |= opened_names(text)
        registered.update(re.findall(r'\badd(?:<[^;]*?>)?\(\s*"([^"]+)"', text, re.DOTALL))
    return opened - registered


def listed_in_readme():
    readme = (ROOT / "README.md").read_text(encoding="utf-8")
    section = readme.split("## What it doesn't do", 1)[1].split("\n## ", 1)[0]
    lines = [line for line in section.split("\n- ") if "该功能暂未开放" in line]
    return set(re.findall(r"`(\w+)`", lines[0])) if lines else set()


class ScreenNames(unittest.TestCase):
    def test_the_readme_lists_each_name_that_has_no_screen(self):
        self.assertEqual(listed_in_readme(), unregistered())

    def test_names_are_found_however_a_screen_is_opened(self):
        text = """
            constexpr std::string_view kClaimPage = "layer_claim";
            ui().pushLayer(kClaimPage);
            ui().popUp("LayerA", uiac::ac3, then(&Chain::next));
            ui().pushOnTopLayer(shown ? "LayerB" : "LayerC", uiac::ac1, text("not_a_screen"));
            offer("btn_x", "LayerD");
            constexpr std::array kOffers{Offer{"btn_y", "LayerE"}};
        """
        self.assertEqual(
            opened_names(text), {"layer_claim", "LayerA", "LayerB", "LayerC", "LayerD", "LayerE"}
        )


if __name__ == "__main__":
    unittest.main()
