"""The instruments of sound recipes. Each gives the samples of one note."""

import cmath
import math
import random
from dataclasses import dataclass
from itertools import accumulate, repeat
from operator import add, mul

RATE = 32000


@dataclass(frozen=True)
class Tone:
    """A sum of decaying sines."""

    partials: tuple  # (frequency ratio, amplitude, decay per second)
    attack: float = 0.003
    release: float = 0.3  # how long it rings after the note's end
    drop: float = 0  # a drum's pitch starts this many times higher

    def samples(self, start, end, count):
        total = [0.0] * count
        for ratio, amplitude, decay in self.partials:
            if max(start, end) * ratio < RATE * 0.45:
                turns = self._turns(start * ratio, end * ratio, decay, count)
                total = list(map(add, total, accumulate(turns, mul, initial=complex(amplitude))))
        return [value.imag for value in total]

    def _turns(self, start, end, decay, count):
        """What a phasor is multiplied by from one sample to the next."""
        def turn(frequency):
            return cmath.exp(complex(-decay, math.tau * frequency) / RATE)

        if start == end and not self.drop:
            return repeat(turn(start), count)
        return (turn(start * (end / start) ** (i / count) * (1 + self.drop * math.exp(-45 * i / RATE)))
                for i in range(count))


@dataclass(frozen=True)
class Noise:
    """Noise through a band-pass filter at a multiple of the note's pitch."""

    ratio: float
    decay: float
    amplitude: float
    attack: float = 0.002
    release: float = 0.1
    swell: bool = False  # rises and falls over the note

    def samples(self, start, end, count):
        noise, low, band, result = random.Random(0), 0.0, 0.0, []
        for i in range(count):
            tuning = min(1.0, math.tau * self.ratio * start * (end / start) ** (i / count) / RATE)
            low += tuning * band
            band += tuning * (noise.uniform(-1, 1) - low - 0.8 * band)
            shape = math.sin(math.pi * i / count) ** 2 if self.swell else math.exp(-self.decay * i / RATE)
            result.append(band * shape * self.amplitude / math.sqrt(tuning))
        return result


INSTRUMENTS = {
    "bell": Tone(((1, 0.7, 2.6), (2, 0.22, 4), (3.01, 0.08, 7), (5.4, 0.05, 14)), release=1.2),
    "pluck": Tone(((1, 0.6, 3.5), (2, 0.3, 5), (3, 0.17, 8), (4, 0.08, 12), (5, 0.05, 18)), release=0.5),
    "marimba": Tone(((1, 0.9, 7), (4, 0.2, 26), (9.9, 0.04, 70)), release=0.4),
    "keys": Tone(((1, 0.6, 1.6), (1.003, 0.2, 1.6), (2, 0.2, 3), (3, 0.05, 5), (7, 0.015, 20)), 0.006, 0.25),
    "flute": Tone(((1, 0.6, 0.5), (1.006, 0.1, 0.2), (2, 0.14, 0.8), (3, 0.05, 1.5)), 0.05, 0.14),
    "brass": Tone(tuple((n, 0.45 / n, 0.4 * n) for n in range(1, 8)), 0.03, 0.12),
    "pad": Tone(((0.997, 0.2, 0), (1, 0.3, 0), (1.004, 0.16, 0), (2.003, 0.1, 0.1), (2.995, 0.04, 0.2)), 0.4, 0.6),
    "bass": Tone(((1, 0.8, 2), (2, 0.35, 3.5), (3, 0.12, 6)), 0.008, 0.08),
    "coin": Tone(((1, 0.55, 9), (2.01, 0.22, 12), (2.76, 0.16, 16), (4.07, 0.08, 24)), 0.001, 0.4),
    "gong": Tone(((1, 0.5, 1.2), (1.48, 0.3, 1.5), (2.09, 0.22, 2), (2.56, 0.15, 2.4), (3.9, 0.08, 3)), 0.01, 2),
    "sine": Tone(((1, 0.8, 0),), 0.005, 0.04),
    "kick": Tone(((0.2, 1, 15),), 0.002, 0.2, drop=1.6),
    "tom": Tone(((0.5, 0.9, 11), (0.8, 0.2, 22)), 0.002, 0.25, drop=0.5),
    "wood": Tone(((3, 0.8, 55), (7.1, 0.2, 90)), 0.001, 0.08),
    "snare": Noise(7, 24, 0.8),
    "hat": Noise(24, 60, 0.35),
    "cymbal": Noise(20, 4, 0.35, release=1),
    "whoosh": Noise(2, 0, 0.9, release=0.02, swell=True),
}
