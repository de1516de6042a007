"""What every kind of source is turned into: jobs, each of which makes one file."""

import hashlib
import subprocess
from dataclasses import dataclass
from typing import Callable


class BakeError(Exception):
    """A fault in a source. Whoever catches it adds the file's name."""


@dataclass(frozen=True)
class Job:
    """`make(recipe)` gives the bytes of `output`, and depends on nothing but `recipe` and `version`."""

    output: str  # relative to the source's folder
    make: Callable[[bytes], bytes]
    recipe: bytes
    version: str = ""

    @property
    def key(self):
        return hashlib.sha256(f"{self.make.__name__} {self.version} ".encode() + self.recipe).hexdigest()


def verbatim(recipe):
    return recipe


def run(command, data=b""):
    """Pipes `data` through a program."""
    try:
        result = subprocess.run(command, input=data, capture_output=True)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed") from None
    if result.returncode:
        raise BakeError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
