"""Bakes res/ into build/package/res/ and tests/res/ into build/fixtures/res/. See docs/assets.md."""

import argparse
import os
import sys
from pathlib import Path

from manifests import SUFFIX, write_manifests
from tree import Tree

PROJECT = Path(__file__).resolve().parents[2]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--project", type=Path, default=PROJECT, help="the folder that holds res/ and build/")
    project = parser.parse_args().project.resolve()
    workers = int(os.environ.get("HALL_JOBS") or os.cpu_count())

    kits = project / "res/kit"
    package = Tree(project / "res", project / "build/package/res", kits, SUFFIX)
    fixtures = Tree(project / "tests/res", project / "build/fixtures/res", kits)
    for tree in (package, fixtures):
        tree.bake(workers)
    if errors := package.errors + fixtures.errors:
        sys.exit("\n".join(errors))

    baked = project / "build/package/res"
    version = baked / "package_version.txt"
    if version.exists() and not (baked / f"version{SUFFIX}").exists():
        write_manifests(baked.parent, version.read_text().strip(), baked)

    if written := package.written + fixtures.written:
        print(f"Baked {written} files")


main()
