# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Shared helpers for the sound generators.

Every signal here lives on a circular buffer of exactly N samples: noise is
shaped in the frequency domain (so filtering is a circular convolution),
slow modulations only use whole numbers of cycles per loop, and short events
that run past the end wrap round to the start. The result repeats with no
seam at all; the loop point is just where the file happens to begin.
"""
import struct
import wave

import numpy as np

SR = 44100


def freqs(n):
    f = np.fft.rfftfreq(n, 1.0 / SR)
    f[0] = 1e-3  # avoid dividing by zero in the tilt curves; DC is removed anyway
    return f


def lowpass(f, fc, order=2):
    return 1.0 / np.sqrt(1.0 + (f / fc) ** (2 * order))


def highpass(f, fc, order=2):
    return 1.0 / np.sqrt(1.0 + (fc / f) ** (2 * order))


def bandpass(f, lo, hi, order=2):
    return highpass(f, lo, order) * lowpass(f, hi, order)


def bump(f, fc, octaves):
    """Gaussian bump on a log-frequency axis, `octaves` wide (std dev)."""
    return np.exp(-0.5 * (np.log2(f / fc) / octaves) ** 2)


def shaped_noise(n, rng, shape):
    """Gaussian noise of length n with magnitude response `shape` (array over rfftfreq), periodic in n, unit RMS."""
    k = n // 2 + 1
    spec = (rng.standard_normal(k) + 1j * rng.standard_normal(k)) * shape
    spec[0] = 0.0
    x = np.fft.irfft(spec, n)
    return x / (np.sqrt(np.mean(x * x)) + 1e-12)


def slow_curve(n, rng, max_hz, min_hz=0.0):
    """Smooth random curve, periodic in n, zero mean, unit peak.

    Only whole-cycle components between min_hz and max_hz are used, so the
    curve joins itself at the loop point.
    """
    dur = n / SR
    k = n // 2 + 1
    spec = np.zeros(k, complex)
    lo = max(1, int(np.ceil(min_hz * dur)))
    hi = max(lo, int(max_hz * dur))
    bins = np.arange(lo, hi + 1)
    spec[bins] = (rng.standard_normal(len(bins)) + 1j * rng.standard_normal(len(bins))) / np.sqrt(bins)
    x = np.fft.irfft(spec, n)
    return x / (np.abs(x).max() + 1e-12)


def circular_convolve(x, ir):
    """Convolve x with ir as if x repeated forever (keeps the loop seamless)."""
    n = x.shape[-1]
    h = np.zeros(n)
    h[: len(ir)] = ir
    return np.fft.irfft(np.fft.rfft(x, axis=-1) * np.fft.rfft(h), n, axis=-1)


def room_ir(rng, seconds, decay, bright=6000.0):
    """A soft diffuse tail: filtered noise under an exponential decay, direct sound first."""
    m = int(seconds * SR)
    t = np.arange(m) / SR
    tail = rng.standard_normal(m) * np.exp(-t / decay)
    # gentle darkening of the tail
    tail = np.convolve(tail, np.ones(max(1, int(SR / bright))) / max(1, int(SR / bright)), mode="same")
    tail *= 0.35 / (np.sqrt(np.sum(tail ** 2)) + 1e-12)
    tail[0] += 1.0
    return tail


def add_wrapped(buf, start, ev):
    """Add a short event into a (channels, n) buffer at `start`, wrapping past the end."""
    n = buf.shape[-1]
    start %= n
    length = ev.shape[-1]
    first = min(length, n - start)
    buf[..., start:start + first] += ev[..., :first]
    if first < length:
        buf[..., : length - first] += ev[..., first:]


def pan(ev, p):
    """Equal-power pan of a mono event; p in [-1, 1]."""
    a = (p + 1.0) * np.pi / 4.0
    return np.stack([ev * np.cos(a), ev * np.sin(a)])


def stereo_noise(n, rng, shape, width=0.8):
    """Two channels of shaped noise; width 0 is mono, 1 is two independent channels."""
    common = shaped_noise(n, rng, shape)
    a = np.sqrt(1 - width) * common + np.sqrt(width) * shaped_noise(n, rng, shape)
    b = np.sqrt(1 - width) * common + np.sqrt(width) * shaped_noise(n, rng, shape)
    return np.stack([a / np.sqrt(np.mean(a * a)), b / np.sqrt(np.mean(b * b))])


def db(x):
    return 20 * np.log10(max(x, 1e-12))


def normalise(x, rms_db, peak_db):
    """Scale to a target RMS, then pull down further if the peak would pass peak_db."""
    rms = np.sqrt(np.mean(x * x))
    x = x * (10 ** (rms_db / 20) / rms)
    peak = np.abs(x).max()
    limit = 10 ** (peak_db / 20)
    if peak > limit:
        x *= limit / peak
    return x


def write_wav16(path, x, rng=None):
    """Write (channels, n) float in [-1, 1] as 16-bit PCM with light TPDF dither."""
    x = np.atleast_2d(x)
    rng = rng or np.random.default_rng(0)
    dither = (rng.random(x.shape) - rng.random(x.shape))
    pcm = np.clip(np.round(x * 32767.0 + dither), -32768, 32767).astype("<i2")
    with wave.open(str(path), "wb") as w:
        w.setnchannels(x.shape[0])
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.T.tobytes())
