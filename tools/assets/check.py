#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Validates the generated asset pack. usage: check.py ASSETS_DIR

Decodes every sound back with ffmpeg and checks what a player will get:
length, headroom and the join between the last and first samples. Also
checks picture sizes, SVG/PNG/Lottie well-formedness and the total size.
Exits non-zero and lists the problems if anything is off.
"""
import json
import subprocess
import sys
import wave
import xml.etree.ElementTree as ET
from pathlib import Path

import numpy as np
from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parent))
from sounds import LOOP_SECONDS, SOUNDS, file_stem  # noqa: E402

SR = 44100
problems = []


def fail(msg):
    problems.append(msg)


def decode(path):
    raw = subprocess.run(["ffmpeg", "-v", "error", "-i", str(path), "-f", "f32le", "-ac", "2", "-ar", str(SR), "-"],
                         check=True, capture_output=True).stdout
    return np.frombuffer(raw, "<f4").reshape(-1, 2).T.astype(float)


def seam_report(x):
    """How the loop point compares with ordinary sample-to-sample steps and with the level nearby.

    Returns (jump ratio, level change in dB). The jump ratio is the step from
    the last to the first sample over the 99.9th percentile of all steps in
    the file; a click would be far above 1. The level change compares the
    RMS of the last and first 50 ms.
    """
    steps = np.abs(np.diff(x, axis=1))
    typical = np.percentile(steps, 99.9)
    seam = np.abs(x[:, 0] - x[:, -1]).max()
    w = int(0.05 * SR)
    head = np.sqrt(np.mean(x[:, :w] ** 2))
    tail = np.sqrt(np.mean(x[:, -w:] ** 2))
    return seam / typical, 20 * np.log10(head / tail)


def check_sounds(root):
    for name in SOUNDS:
        path = root / "sounds" / (file_stem(name) + ".mp3")
        if not path.exists():
            fail(f"{path} missing")
            continue
        x = decode(path)
        seconds = x.shape[1] / SR
        err_ms = abs(seconds - LOOP_SECONDS) * 1000
        peak = 20 * np.log10(np.abs(x).max())
        jump, level = seam_report(x)
        print(f"  {path.name}: {seconds:.4f} s decoded ({err_ms:.1f} ms off), peak {peak:.1f} dBFS, "
              f"seam step {jump:.2f}x of p99.9, seam level {level:+.1f} dB, {path.stat().st_size // 1024} KiB")
        if err_ms > 5:
            fail(f"{path.name}: decoded length {seconds:.4f} s, wanted {LOOP_SECONDS} s")
        if peak > -1.0:
            fail(f"{path.name}: peak {peak:.2f} dBFS")
        if jump > 1.0:
            fail(f"{path.name}: the loop point jumps ({jump:.2f}x a normal step)")
        if abs(level) > 3.0:
            fail(f"{path.name}: level changes by {level:.1f} dB across the loop point")


def check_alarm(root):
    path = root / "AlarmSound1.wav"
    with wave.open(str(path)) as w:
        if (w.getframerate(), w.getsampwidth()) != (SR, 2):
            fail(f"{path.name}: want 44.1 kHz 16-bit")
        x = np.frombuffer(w.readframes(w.getnframes()), "<i2").reshape(-1, w.getnchannels()).T / 32768.0
    seconds = x.shape[1] / SR
    peak = 20 * np.log10(np.abs(x).max())
    print(f"  {path.name}: {seconds:.2f} s, peak {peak:.1f} dBFS")
    if not 3 <= seconds <= 6:
        fail(f"{path.name}: {seconds:.2f} s long")
    if peak > -3:
        fail(f"{path.name}: peak {peak:.1f} dBFS")
    # a click is a jump from silence: the first and last samples must sit at (dithered) zero
    if np.abs(x[:, [0, -1]]).max() > 0.002:
        fail(f"{path.name}: starts or ends away from silence (click)")


def check_cues(root):
    for name in ("Inhale", "Hold", "Exhale"):
        path = root / "cues" / f"{name}.wav"
        with wave.open(str(path)) as w:
            if (w.getframerate(), w.getsampwidth()) != (SR, 2):
                fail(f"{path.name}: want 44.1 kHz 16-bit")
            x = np.frombuffer(w.readframes(w.getnframes()), "<i2").reshape(-1, w.getnchannels()).T / 32768.0
        seconds = x.shape[1] / SR
        peak = 20 * np.log10(np.abs(x).max())
        print(f"  {path.name}: {seconds:.2f} s, peak {peak:.1f} dBFS")
        # short enough to sit inside the shortest phase (1 s), soft enough to sit under a sound
        if not 0.2 <= seconds <= 1.0:
            fail(f"{path.name}: {seconds:.2f} s long")
        if peak > -9:
            fail(f"{path.name}: peak {peak:.1f} dBFS")
        if np.abs(x[:, [0, -1]]).max() > 0.002:
            fail(f"{path.name}: starts or ends away from silence (click)")


def check_lottie_markers(doc):
    names = {m.get("cm"): m.get("tm") for m in doc.get("markers", [])}
    wanted = ("inhale", "inhaled", "exhale", "exhaled")
    if any(not isinstance(names.get(n), int) for n in wanted):
        fail(f"Breath.json: wants the markers {', '.join(wanted)}")
    elif not doc["ip"] <= names["inhale"] < names["inhaled"] <= names["exhale"] < names["exhaled"] <= doc["op"]:
        fail(f"Breath.json: markers out of order: {names}")


def check_pictures(root):
    for name in SOUNDS:
        path = root / "sounds" / (file_stem(name) + ".jpg")
        with Image.open(path) as im:
            w, h = im.size
            fmt = im.format
        kib = path.stat().st_size / 1024
        print(f"  {path.name}: {w}x{h}, {kib:.0f} KiB")
        if fmt != "JPEG" or w < 600 or h < 1000 or h <= w:
            fail(f"{path.name}: {fmt} {w}x{h}, want a portrait JPEG of at least 600x1000")
        if kib > 150:
            fail(f"{path.name}: {kib:.0f} KiB")
    with Image.open(root / "pictures" / "TopCard.jpg") as im:
        if im.format != "JPEG" or im.size[0] < 2 * im.size[1]:
            fail(f"TopCard.jpg: {im.format} {im.size}, want a wide JPEG")
        mean = np.asarray(im.convert("L"), float).mean()
        if not 25 < mean < 140:
            fail(f"TopCard.jpg: mean brightness {mean:.0f}, white text needs a mid-dark picture")
    with Image.open(root / "pictures" / "AppIcon1.png") as im:
        if im.size != (512, 512):
            fail(f"AppIcon1.png: {im.size}")
    for svg in ("AppIcon1", "Stars", "Vector", "Vector-1", "Vector-2"):
        path = root / "pictures" / f"{svg}.svg"
        try:
            tree = ET.parse(path)
        except (ET.ParseError, OSError) as e:
            fail(f"{path.name}: {e}")
            continue
        tags = {el.tag.split("}")[-1] for el in tree.iter()}
        unsupported = tags & {"filter", "mask", "clipPath", "pattern", "foreignObject", "text", "use", "feGaussianBlur"}
        if unsupported:
            fail(f"{path.name}: uses {sorted(unsupported)}, which the tiny SVG profile lacks")
        if "viewBox" not in tree.getroot().attrib:
            fail(f"{path.name}: no viewBox")


def check_lottie(root):
    path = root / "animations" / "Breath.json"
    doc = json.loads(path.read_text())
    if not doc.get("layers") or any(layer.get("ty") != 4 for layer in doc["layers"]):
        fail("Breath.json: wants shape layers only")
    end = doc["op"]

    def props(node):
        if isinstance(node, dict):
            if node.get("a") == 1 and isinstance(node.get("k"), list):
                yield node["k"]
            for v in node.values():
                yield from props(v)
        elif isinstance(node, list):
            for v in node:
                yield from props(v)

    count = 0
    for keys in props(doc):
        count += 1
        last = keys[-1]
        if set(last) != {"t"} or last["t"] != end:
            fail(f"Breath.json: an animated property does not end with a bare keyframe at {end}")
        # the value at the end of the last segment must equal the first value, or the loop jumps
        if keys[-2].get("e") != keys[0].get("s"):
            fail(f"Breath.json: a property ends at {keys[-2].get('e')} but starts at {keys[0].get('s')}")
    print(f"  Breath.json: {doc['w']}x{doc['h']}, {doc['fr']} fps, {end / doc['fr']:.1f} s, {count} animated properties")
    if count == 0:
        fail("Breath.json: nothing is animated")
    check_lottie_markers(doc)


def main():
    root = Path(sys.argv[1])
    only = set(sys.argv[2:])
    for part, fn in (("sounds", check_sounds), ("alarm", check_alarm), ("cues", check_cues), ("pictures", check_pictures),
                     ("lottie", check_lottie)):
        if only and part not in only:
            continue
        print(part)
        try:
            fn(root)
        except (OSError, ValueError, KeyError, subprocess.CalledProcessError) as e:
            fail(f"{part}: {e}")
    if not only:
        total = sum(p.stat().st_size for p in root.rglob("*") if p.is_file())
        print(f"total {total / 1e6:.2f} MB")
        if total > 12e6:
            fail(f"assets total {total / 1e6:.1f} MB")
    for p in problems:
        print("PROBLEM:", p)
    print(f"{'FAILED' if problems else 'OK'}: {len(problems)} problem(s)")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
