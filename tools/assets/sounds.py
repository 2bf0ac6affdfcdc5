#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesises the ambient loops as 16-bit stereo WAV files.

usage: sounds.py OUT_DIR [NAME ...]

Each loop is LOOP_SECONDS long and seamless by construction (see
audio_common). The driver encodes the WAVs to MP3 afterwards.
"""
import sys
from pathlib import Path

import numpy as np

from audio_common import (SR, add_wrapped, bandpass, bump, circular_convolve, freqs, highpass, lowpass,
                          normalise, pan, room_ir, shaped_noise, slow_curve, stereo_noise, write_wav16)

LOOP_SECONDS = 48
N = LOOP_SECONDS * SR


def poisson_times(rng, rate_per_s):
    count = rng.poisson(rate_per_s * LOOP_SECONDS)
    return np.sort(rng.integers(0, N, count))


def decay_env(length, tau, attack=0.0005):
    t = np.arange(length) / SR
    env = np.exp(-t / tau)
    a = int(attack * SR)
    if a > 1:
        env[:a] *= 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, a))
    return env


def rain_on_roof(rng):
    f = freqs(N)
    bed = stereo_noise(N, rng, bandpass(f, 250, 9000) * f ** -0.25 * (1 + 0.6 * bump(f, 3000, 0.8)), 0.9)
    swell = 1.0 + 0.15 * slow_curve(N, rng, 0.12)
    x = 0.55 * bed * swell
    x += 0.35 * stereo_noise(N, rng, lowpass(f, 220, 2) * highpass(f, 30), 0.6) * swell
    drops = np.zeros((2, N))
    for t0 in poisson_times(rng, 70):
        length = int(rng.uniform(0.006, 0.02) * SR)
        tau = rng.uniform(0.0015, 0.006)
        fr = np.exp(rng.uniform(np.log(1500), np.log(5500)))
        t = np.arange(length) / SR
        tick = np.sin(2 * np.pi * fr * t + rng.uniform(0, 6.28)) * 0.6 + np.diff(rng.standard_normal(length + 1)) * 0.4
        amp = np.exp(rng.uniform(np.log(0.05), np.log(0.9)))
        add_wrapped(drops, t0, pan(tick * decay_env(length, tau) * amp, rng.uniform(-0.9, 0.9)))
    # heavier drips from the gutter: a short wooden "tok"
    for t0 in poisson_times(rng, 1.2):
        length = int(0.12 * SR)
        fr = rng.uniform(600, 1100)
        t = np.arange(length) / SR
        tok = np.sin(2 * np.pi * fr * t * (1 + 0.08 * np.exp(-t / 0.01))) * decay_env(length, 0.025, 0.001)
        add_wrapped(drops, t0, pan(tok * rng.uniform(0.4, 0.9), rng.uniform(-0.6, 0.6)))
    drops = circular_convolve(drops, room_ir(rng, 0.4, 0.06))
    return x + 0.5 * drops


def ocean_waves(rng):
    f = freqs(N)
    waves = 5
    env = np.zeros((2, N)) + 0.18
    for i in range(waves):
        peak = int((i + rng.uniform(-0.15, 0.15)) * N / waves)
        rise, fall = rng.uniform(2.8, 4.0), rng.uniform(2.5, 3.5)
        size = rng.uniform(0.7, 1.0)
        tr = np.arange(int(rise * SR)) / (rise * SR)
        tf = np.arange(int(fall * 4 * SR)) / SR
        shape = np.concatenate([tr ** 2.2 * (3 - 2 * tr), np.exp(-tf / fall)]) * size
        p = rng.uniform(-0.5, 0.5)
        add_wrapped(env, peak - len(tr), np.stack([shape * (1 - 0.4 * p), shape * (1 + 0.4 * p)]))
    env += 0.05 * slow_curve(N, rng, 0.5)
    wash = stereo_noise(N, rng, bandpass(f, 150, 6000) * f ** -0.35, 0.7)
    hiss = stereo_noise(N, rng, bandpass(f, 2500, 12000), 0.9)
    rumble = stereo_noise(N, rng, lowpass(f, 160, 2) * highpass(f, 25), 0.4)
    envs = circular_convolve(env, np.hanning(int(0.25 * SR)) / (0.125 * SR))
    return 0.9 * wash * envs + 0.25 * hiss * envs ** 2.2 + 0.45 * rumble * (0.5 + 0.5 * envs)


def night_forest(rng):
    f = freqs(N)
    air = 0.7 + 0.3 * slow_curve(N, rng, 0.08)
    x = 0.3 * stereo_noise(N, rng, bandpass(f, 120, 1400) * f ** -0.4, 0.8) * air
    x += 0.08 * stereo_noise(N, rng, bandpass(f, 2000, 7000), 0.95) * air ** 3
    crickets = np.zeros((2, N))
    for carrier, count, side, level in ((4600, 100, -0.55, 0.1), (5150, 76, 0.6, 0.07), (4250, 131, 0.1, 0.045)):
        presence = np.clip(0.55 + 0.6 * slow_curve(N, rng, 0.05), 0, 1)
        pulses = rng.integers(2, 4)
        for i in range(count):
            t0 = int(i * N / count)
            t = np.arange(int(0.028 * pulses * SR)) / SR
            gate = np.clip(np.sin(np.pi * (t % 0.028) / 0.018), 0, None) ** 2 * ((t % 0.028) < 0.018)
            chirp = np.sin(2 * np.pi * carrier * t) * gate * level * presence[t0]
            add_wrapped(crickets, t0, pan(chirp, side))
    owl = np.zeros((2, N))
    for t0 in (int(rng.uniform(0.1, 0.3) * N), int(rng.uniform(0.6, 0.8) * N)):
        side = rng.uniform(-0.7, 0.7)
        for dt, length, f0 in ((0.0, 0.45, 400), (0.75, 0.22, 410), (1.05, 0.55, 395)):
            t = np.arange(int(length * SR)) / SR
            env = np.sin(np.pi * t / length) ** 1.5
            glide = f0 * (1 + 0.03 * np.sin(np.pi * t / length)) - 15 * t / length
            ph = 2 * np.pi * np.cumsum(glide) / SR
            hoot = (np.sin(ph) + 0.15 * np.sin(2 * ph)) * env * 0.07
            add_wrapped(owl, t0 + int(dt * SR), pan(hoot, side))
    wet = circular_convolve(crickets + owl, room_ir(rng, 1.6, 0.45, 4000))
    return x + wet


def mountain_stream(rng):
    f = freqs(N)
    flow = 1.0 + 0.12 * slow_curve(N, rng, 0.2)
    x = 0.5 * stereo_noise(N, rng, bandpass(f, 200, 6000) * f ** -0.2 * (1 + 0.5 * bump(f, 900, 1.0)), 0.85) * flow
    x += 0.3 * stereo_noise(N, rng, lowpass(f, 180, 2) * highpass(f, 30), 0.5)
    bubbles = np.zeros((2, N))
    for t0 in poisson_times(rng, 160):
        f0 = np.exp(rng.uniform(np.log(350), np.log(2600)))
        dur = rng.uniform(0.008, 0.04)
        t = np.arange(int(dur * 1.5 * SR)) / SR
        rise = f0 * (1 + rng.uniform(0.3, 1.2) * t / dur)
        ph = 2 * np.pi * np.cumsum(rise) / SR
        amp = np.exp(rng.uniform(np.log(0.03), np.log(0.5))) * (700 / f0) ** 0.3
        ev = np.sin(ph) * decay_env(len(t), dur / 3, 0.001) * amp
        add_wrapped(bubbles, t0, pan(ev, np.clip(rng.normal(0, 0.45), -0.95, 0.95)))
    bubbles = circular_convolve(bubbles, room_ir(rng, 0.5, 0.08, 5000))
    return x + 0.55 * bubbles * flow


def campfire(rng):
    f = freqs(N)
    breath = np.clip(1.0 + 0.35 * slow_curve(N, rng, 0.6) + 0.15 * slow_curve(N, rng, 3.0, 0.8), 0.3, None)
    x = 0.6 * stereo_noise(N, rng, lowpass(f, 180, 2) * highpass(f, 35) * f ** -0.3, 0.5) * breath
    x += 0.06 * stereo_noise(N, rng, bandpass(f, 2500, 9000), 0.9) * breath ** 2
    crackle = np.zeros((2, N))
    for c0 in poisson_times(rng, 3.0):
        side = rng.uniform(-0.6, 0.6)
        for _ in range(rng.integers(1, 9)):
            t0 = c0 + int(rng.exponential(0.05) * SR)
            length = int(rng.uniform(0.0008, 0.004) * SR) + 4
            click = np.diff(rng.standard_normal(length + 1)) * decay_env(length, length / SR / 3, 0.0001)
            amp = np.exp(rng.uniform(np.log(0.05), np.log(0.55)))
            add_wrapped(crackle, t0, pan(click * amp, side + rng.normal(0, 0.1)))
    for t0 in poisson_times(rng, 0.35):  # the occasional louder pop of a pocket of sap
        length = int(0.05 * SR)
        t = np.arange(length) / SR
        pop = (np.diff(rng.standard_normal(length + 1)) * decay_env(length, 0.004, 0.0001) * 0.6
               + np.sin(2 * np.pi * rng.uniform(120, 220) * t) * decay_env(length, 0.012, 0.001) * 0.5)
        add_wrapped(crackle, t0, pan(pop * rng.uniform(0.5, 1.0), rng.uniform(-0.5, 0.5)))
    crackle = circular_convolve(crackle, room_ir(rng, 0.25, 0.03, 7000))
    return x + 0.55 * crackle


def summer_wind(rng):
    f = freqs(N)
    gust = 0.62 + 0.38 * slow_curve(N, rng, 0.09)
    x = np.zeros((2, N))
    for fc in (170, 280, 450, 720, 1150):
        band = stereo_noise(N, rng, bump(f, fc, 0.22) * highpass(f, 40), 0.8)
        own = np.clip(0.5 + 0.5 * slow_curve(N, rng, 0.15), 0, None)
        x += band * (gust * own) ** 1.6 * (300 / fc) ** 0.35
    x *= 0.45
    x += 0.35 * stereo_noise(N, rng, lowpass(f, 120, 2) * highpass(f, 25), 0.6) * gust
    flutter = np.clip(0.5 + 0.5 * slow_curve(N, rng, 9.0, 2.0), 0, None)
    x += 0.16 * stereo_noise(N, rng, bandpass(f, 2500, 10000), 0.95) * gust ** 2.5 * (0.4 + flutter)
    return x


def brown_noise(rng):
    f = freqs(N)
    return stereo_noise(N, rng, (1 / f) * highpass(f, 22, 2) * lowpass(f, 9000, 1), 0.7)


def pink_noise(rng):
    f = freqs(N)
    return stereo_noise(N, rng, f ** -0.5 * highpass(f, 28, 2) * lowpass(f, 14000, 1), 0.7)


# display name -> (generator, seed, target RMS in dBFS)
SOUNDS = {
    "Rain On Roof": (rain_on_roof, 11, -20.0),
    "Ocean Waves": (ocean_waves, 12, -20.0),
    "Night Forest": (night_forest, 13, -23.0),
    "Mountain Stream": (mountain_stream, 14, -20.0),
    "Campfire": (campfire, 15, -21.0),
    "Summer Wind": (summer_wind, 16, -21.0),
    "Brown Noise": (brown_noise, 17, -19.0),
    "Pink Noise": (pink_noise, 18, -23.0),
}
PEAK_DBFS = -4.0  # leaves room for MP3 overshoot; decoded peaks stay under -1 dBFS


def file_stem(name):
    return name.replace(" ", "+")


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    wanted = sys.argv[2:] or list(SOUNDS)
    for name in wanted:
        gen, seed, rms = SOUNDS[name]
        rng = np.random.default_rng(seed)
        x = normalise(gen(rng), rms, PEAK_DBFS)
        write_wav16(out / (file_stem(name) + ".wav"), x, rng)
        r = 20 * np.log10(np.sqrt(np.mean(x * x)))
        print(f"{name}: {x.shape[1] / SR:.1f} s, rms {r:.1f} dBFS, peak {20 * np.log10(np.abs(x).max()):.1f} dBFS")


if __name__ == "__main__":
    main()
