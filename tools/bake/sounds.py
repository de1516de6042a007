"""Sound recipes: parses the notation, mixes the notes and has SoX add the room and encode."""

import functools
import hashlib
import json
import re
import tempfile
from array import array
from operator import add
from pathlib import Path

import instruments
import template
from instruments import INSTRUMENTS, RATE
from job import BakeError, Job, run

_SOUND_OPTIONS = {"tempo": 120, "reverb": 25, "level": 0.4, "transpose": 0, "loop": 0}
_TRACK_OPTIONS = {"gain": 1, "step": 1, "at": 0, "transpose": 0, "echo": 0, "attack": None, "release": None}
_CHORDS = {"": (0,), "maj": (0, 4, 7), "min": (0, 3, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11),
           "min7": (0, 3, 7, 10), "6": (0, 4, 7, 9), "sus": (0, 5, 7), "dim": (0, 3, 6), "add9": (0, 4, 7, 14)}
_MIDDLE_C = 60
_ECHO_BEATS = 0.75
_SILENCE = "0.08%"


def _pitch(name):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise BakeError(f"{name!r} is not a note")
    return "C D EF G A B".index(match[1]) + {"#": 1, "b": -1, "": 0}[match[2]] + 12 * (int(match[3]) + 1)


def _voices(text):
    """The first and last pitch of every voice in a token."""
    if text in ("-", "x"):
        return [(_MIDDLE_C, _MIDDLE_C)] if text == "x" else []
    voices = []
    for voice in text.split("+"):
        notes, _, chord = voice.partition(":")
        first, _, last = notes.partition(">")
        if chord not in _CHORDS:
            raise BakeError(f"unknown chord {chord!r}")
        voices += [(_pitch(first) + up, _pitch(last or first) + up) for up in _CHORDS[chord]]
    return voices


def _options(words, defaults):
    options = dict(defaults)
    for word in words:
        name, _, value = word.partition("=")
        if name not in defaults:
            raise BakeError(f"unknown option {name!r}")
        options[name] = float(value or 1)
    return options


def _track(head, notation):
    if head[0] not in INSTRUMENTS:
        raise BakeError(f"unknown instrument {head[0]!r}")
    track = {"instrument": head[0], **_options(head[1:], _TRACK_OPTIONS), "notes": [], "beats": 0}
    repeats = 1
    while repeats:
        notation, repeats = re.subn(r"\(([^()]*)\)x(\d+)", lambda group: f" {group[1]} " * int(group[2]), notation)
    for token in notation.replace("|", " ").split():
        voices, times, over, force = re.fullmatch(r"(.+?)(?:\*([\d.]+))?(?:/([\d.]+))?(?:@([\d.]+))?", token).groups()
        beats = track["step"] * float(times or 1) / float(over or 1)
        track["notes"] += [(track["beats"], beats, *voice, float(force or 1)) for voice in _voices(voices)]
        track["beats"] += beats
    if not track["notes"]:
        raise BakeError("a track needs a note")
    return track


def _parse(text):
    """Gives (file names, score) for each sound."""
    sounds, phrases = [], {}
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        head, _, rest = line.partition(":")
        try:
            rest = re.sub(r"\$\w+", lambda name: phrases[name[0]], rest)
            if line.startswith("$"):
                phrases[head] = rest
            elif line[0].isspace():
                sounds[-1][1]["tracks"].append(_track(head.split(), rest))
            else:
                sounds.append((head.split(), {**_options(rest.split(), _SOUND_OPTIONS), "tracks": []}))
        except (BakeError, LookupError, ValueError) as error:
            raise BakeError(f"line {number}: {error}") from None
    return sounds


@functools.lru_cache(maxsize=128)
def _note(name, first, last, seconds, gain, attack, release):
    instrument = INSTRUMENTS[name]
    rise = max(1, RATE * (instrument.attack if attack is None else attack))
    fall = max(1, RATE * (instrument.release if release is None else release))
    count = int(RATE * seconds + fall)
    samples = instrument.samples(*(440 * 2 ** ((pitch - 69) / 12) for pitch in (first, last)), count)
    for i in range(min(int(rise), count)):
        samples[i] *= i / rise
    for i in range(int(fall)):
        samples[-1 - i] *= (i / fall) ** 2
    return array("f", [gain * sample for sample in samples])


def _played(score, track, beats):
    """Yields the starting beat and the samples of each note. In a loop, a short track repeats."""
    up = score["transpose"] + track["transpose"]
    echoes = [track["echo"] ** n for n in range(3 if track["echo"] else 1)]
    for turn in range(round(beats / track["beats"]) if score["loop"] else 1):
        for start, length, first, last, force in track["notes"]:
            for n, echo in enumerate(echoes):
                yield (track["at"] + turn * track["beats"] + start + n * _ECHO_BEATS,
                       _note(track["instrument"], first + up, last + up, length * 60 / score["tempo"],
                             track["gain"] * force * echo, track["attack"], track["release"]))


def _mix(score):
    beat, beats = RATE * 60 / score["tempo"], max(track["beats"] for track in score["tracks"])
    length = round(beats * beat)
    mix = [0.0] * length
    for track in score["tracks"]:
        for start, samples in _played(score, track, beats):
            begin = round(start * beat)
            end = begin + len(samples)
            mix += [0.0] * (end - len(mix))
            mix[begin:end] = map(add, mix[begin:end], samples)
    while score["loop"] and len(mix) > length:  # what rings past the end sounds over the beginning
        mix, tail = mix[:length], mix[length:]
        mix[:len(tail)] = map(add, mix + [0.0] * len(tail), tail)
    headroom = 0.25 / max(map(abs, mix))
    return array("f", [sample * headroom for sample in mix])


def sound(recipe):
    suffix, score = json.loads(recipe)
    mix = _mix(score)
    room = ["channels", "2", "reverb", str(score["reverb"]), "60", "80", "100", "12", "-4"] if score["reverb"] else []
    if score["loop"]:  # the second of two passes starts with the first one's reverberation
        effects, mix = [*room, "trim", f"{len(mix)}s"], mix * 2
    else:
        effects = ["pad", "0", "1.5", *room, "reverse", "silence", "1", "1s", _SILENCE, "reverse"]
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder, "sound" + suffix)
        encoding = ["-b", "16"] if suffix == ".wav" else ["-C", "96.5"]
        run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", "1", "-", *encoding, str(file), *effects,
             "gain", "-n", "-1", "vol", str(min(score["level"], 1))], mix.tobytes())
        return file.read_bytes()


def plan_sounds(source):
    version = hashlib.sha256(Path(__file__).read_bytes() + Path(instruments.__file__).read_bytes()).hexdigest()
    for names, score in _parse(template.expand(source.path.read_text(), {})):
        for name in names:
            if not name.endswith((".mp3", ".wav")) or not score["tracks"]:
                raise BakeError(f"{name}: a sound is an .mp3 or .wav with at least one track")
            yield Job(name, sound, json.dumps([Path(name).suffix, score]).encode(), version)
