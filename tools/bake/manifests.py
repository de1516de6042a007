"""Writes the manifests of a folder that holds res/: one pair for the hall and one for each game."""

import argparse
import hashlib
import json
import re
from pathlib import Path

from tree import files_under, replace

GAMES = "res/game/"
# What all games share comes with the hall.
SHARED = "res/game/common/"
SUFFIX = ".manifest"
# It tells which app is installed, and no update changes that.
APP_CONFIG = "res/config.txt"


def _describe(path):
    with open(path, "rb") as file:
        return {"size": path.stat().st_size, "sha256": hashlib.file_digest(file, "sha256").hexdigest()}


def _is_halls(name):
    return name != APP_CONFIG and (name.startswith(SHARED) or not name.startswith(GAMES))


def _write_pair(package, names, version, target):
    head = {"version": version, "engineVersion": "pemo 1.0", "packageUrl": "", "remoteVersionUrl": "",
            "remoteManifestUrl": "", "searchPaths": []}
    assets = {name: _describe(package / name) for name in sorted(names) if not name.endswith(SUFFIX)}
    # Clients look at the version file first, so it changes last.
    for name, manifest in (("project", head | {"assets": assets}), ("version", head)):
        replace(target / f"{name}{SUFFIX}", json.dumps(manifest, separators=(",", ":")).encode())


def write_manifests(root, version, hall_target):
    """A game's manifests go into its own folder, and the hall's, last of all, into hall_target."""
    if not re.fullmatch(r"\d+(\.\d+)*", version):
        raise SystemExit(f"not a version of dotted numbers: {version}")
    for game in (root / GAMES).glob("*/"):
        if game != root / SHARED:
            _write_pair(game, files_under(game), version, game)
    names = (f"res/{name}" for name in files_under(root / "res"))
    _write_pair(root, filter(_is_halls, names), version, hall_target)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="the root of a mirror")
    parser.add_argument("version", help="such as 1.0.1")
    arguments = parser.parse_args()
    write_manifests(arguments.folder, arguments.version, arguments.folder)
