"""Finds the sources of a tree and says which jobs each one stands for."""

import os
from functools import cached_property
from pathlib import Path

from fonts import plan_font
from job import BakeError, Job, verbatim
from pictures import plan_family, plan_picture
from sounds import plan_sounds

_PLANNERS = {".svg": plan_picture, ".family": plan_family, ".font": plan_font, ".sounds": plan_sounds}
_KIT_FOLDER = "kit"


class Source:
    def __init__(self, root, name, kits):
        self.root = root
        self.name = name  # relative to the root
        self.kits = kits if name.endswith((".svg", ".family", ".font")) else []  # nearest first
        self.includes = []  # the other files that planning has read

    @cached_property
    def path(self):
        return self.root / self.name

    def locate(self, name):
        """Finds a file beside this one, or from the root if the name starts with "res/"."""
        path = self.root / name.removeprefix("res/") if name.startswith("res/") else self.path.parent / name
        if not path.is_file():
            raise BakeError(f"{name} does not exist")
        self.includes.append(str(path))
        return path

    def plan(self):
        """Gives (output path from the root, job) pairs."""
        planner = _PLANNERS.get(self.path.suffix)
        try:
            jobs = list(planner(self)) if planner else [Job(self.path.name, verbatim, self.path.read_bytes())]
        except KeyError as error:
            raise BakeError(f"{error} is missing or unknown") from None
        except (ValueError, TypeError) as error:
            raise BakeError(error) from None
        folder = os.path.dirname(self.name)
        return [(os.path.normpath(os.path.join(folder, job.output)), job) for job in jobs]


def find_sources(root, kit_folder):
    def walk(folder, kits):
        entries = sorted(os.scandir(root / folder), key=lambda entry: entry.name)
        kits = [Path(entry) for entry in entries if entry.name.startswith("_kit")] + kits
        for entry in entries:
            name = folder + entry.name
            if entry.name.startswith(("_", ".")) or name in (_KIT_FOLDER, "CMakeLists.txt"):
                continue
            if entry.is_dir():
                yield from walk(name + "/", kits)
            else:
                yield Source(root, name, kits)

    return list(walk("", sorted(kit_folder.glob("*.svg")))) if root.is_dir() else []
