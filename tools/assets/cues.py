#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesises the breathing cues, one short soft sound per phase. usage: cues.py OUT_DIR

Inhale rises, Exhale falls, Hold is one still tone between them, so the three can
be told apart with eyes closed. Each is a pair of sine partials under a slow
attack and a long cosine release (no click at either end), peaking at -12 dBFS:
a cue sits under a playing sound, never over it.
"""
import sys
from pathlib import Path

import numpy as np

from audio_common import SR, write_wav16

SECONDS = 0.7
PEAK_DB = -12


def glide(f0, f1, rng):
    n = int(SECONDS * SR)
    t = np.arange(n) / SR
    # an exponential glide sounds even to the ear; the phase is the integral of the frequency
    freq = f0 * (f1 / f0) ** (t / SECONDS)
    phase = 2 * np.pi * np.cumsum(freq) / SR
    tone = np.sin(phase + rng.uniform(0, 6.28)) + 0.25 * np.sin(2 * phase)
    attack, release = int(0.06 * SR), int(0.45 * SR)
    env = np.ones(n)
    env[:attack] = np.sin(np.linspace(0, np.pi / 2, attack)) ** 2
    env[-release:] = np.cos(np.linspace(0, np.pi / 2, release)) ** 2
    tone *= env
    tone *= 10 ** (PEAK_DB / 20) / np.abs(tone).max()
    return np.vstack([tone, tone])


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    rng = np.random.default_rng(21)
    # a fifth up, a fifth down, and the note between held still (A major, low and warm)
    for name, (f0, f1) in {"Inhale": (293.66, 440.0), "Hold": (369.99, 369.99), "Exhale": (440.0, 293.66)}.items():
        write_wav16(out / f"{name}.wav", glide(f0, f1, rng), rng)


if __name__ == "__main__":
    main()
