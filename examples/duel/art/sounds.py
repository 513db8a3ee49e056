"""Short sounds: a gliding tone mixed with softened noise, under an envelope."""

import random
import struct
import wave
from math import pi, sin

RATE = 22050

# seconds, the part of them spent rising, the tone's first and last pitch, the tone's share, the noise's brightness
SOUNDS = {
    "whoosh": (0.16, 0.5, 300, 180, 0.05, 0.25),
    "hit": (0.22, 0.01, 170, 45, 0.6, 0.5),
    "guard": (0.12, 0.01, 620, 420, 0.45, 0.9),
    "cast": (0.5, 0.3, 140, 520, 0.35, 0.15),
    "thud": (0.35, 0.01, 80, 32, 0.75, 0.08),
    "gong": (1.1, 0.005, 330, 326, 0.97, 0.6),
}


def samples(seconds, rise, first, last, tone, brightness):
    count, phase, noise = int(seconds * RATE), 0, 0
    for index in range(count):
        t = index / count
        phase += 2 * pi * (first + (last - first) * t) / RATE
        noise += (random.uniform(-1, 1) - noise) * brightness
        level = t / rise if t < rise else ((1 - t) / (1 - rise)) ** 3
        yield level * (tone * (0.8 * sin(phase) + 0.2 * sin(2.76 * phase)) + (1 - tone) * noise)


def save(folder):
    random.seed(1)
    for name, recipe in SOUNDS.items():
        with wave.open(str(folder / f"{name}.wav"), "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(b"".join(struct.pack("<h", round(24000 * value)) for value in samples(*recipe)))
