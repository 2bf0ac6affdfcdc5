#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesises the alarm chime: a soft marimba-like arpeggio. usage: alarm.py OUT.wav"""
import sys

import numpy as np

from audio_common import SR, write_wav16

SECONDS = 4.5


def bar(freq, length, rng):
    """One struck bar: a fundamental plus the bar's own stretched overtones, each decaying on its own."""
    t = np.arange(int(length * SR)) / SR
    tone = np.zeros_like(t)
    for ratio, level, tau in ((1.0, 1.0, 0.9), (3.93, 0.28, 0.18), (9.2, 0.08, 0.05)):
        if freq * ratio < 16000:
            tone += level * np.sin(2 * np.pi * freq * ratio * t + rng.uniform(0, 6.28)) * np.exp(-t / tau)
    attack = int(0.004 * SR)  # a few ms of rise keeps the strike soft
    tone[:attack] *= np.sin(np.linspace(0, np.pi / 2, attack)) ** 2
    return tone


def main():
    rng = np.random.default_rng(5)
    n = int(SECONDS * SR)
    out = np.zeros((2, n))
    # a rising then settling pentatonic figure in C major, played twice
    notes = [523.25, 659.25, 783.99, 1046.5, 783.99, 880.0, 1046.5]
    times = [0.0, 0.18, 0.36, 0.54, 1.2, 1.38, 1.56]
    for rep in range(2):
        for k, (f, t0) in enumerate(zip(notes, times)):
            start = int((t0 + rep * 2.1) * SR)
            tone = bar(f, min(2.4, SECONDS - t0 - rep * 2.1), rng) * (0.8 if rep == 0 else 0.9)
            p = (k / (len(notes) - 1) - 0.5) * 0.6
            a = (p + 1) * np.pi / 4
            out[0, start:start + len(tone)] += tone * np.cos(a)
            out[1, start:start + len(tone)] += tone * np.sin(a)
    fade = int(0.4 * SR)
    out[:, -fade:] *= np.cos(np.linspace(0, np.pi / 2, fade)) ** 2
    out *= 10 ** (-6 / 20) / np.abs(out).max()
    write_wav16(sys.argv[1], out, rng)


if __name__ == "__main__":
    main()
