#!/usr/bin/env python3
"""Makes the duel's models, pictures and sounds again. It needs only Python's own library."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

import fighters
import pictures
import sounds
import stage
import wardrobe

assets = Path(__file__).parent.parent / "assets"
for maker, path in [(fighters, "fighters/models"), (stage, "stage"), (pictures, "shapes"), (sounds, "sounds/clips")]:
    (assets / path).mkdir(parents=True, exist_ok=True)
    maker.save(assets / path)
wardrobe.save(assets / "wardrobe", assets / "shaders")
