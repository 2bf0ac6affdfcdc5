#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Paints the sound covers and the greeting-card header. usage: pictures.py ASSETS_DIR

Everything is drawn procedurally with numpy and Pillow: gradients, soft
glows, blurred silhouettes, stars and particles. Seeds are fixed, so the
output is the same on every run.
"""
import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from sounds import SOUNDS, file_stem

W, H = 660, 1100
SS = 3  # supersampling for shape masks


def rgb(hexstr):
    h = hexstr.lstrip("#")
    return np.array([int(h[i:i + 2], 16) for i in (0, 2, 4)], float) / 255.0


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = np.zeros((h, w, 3))
        self.yy, self.xx = np.mgrid[0:h, 0:w].astype(float)

    def vgradient(self, stops):
        """stops: list of (position 0..1 from top, colour)."""
        pos = np.array([s[0] for s in stops])
        t = self.yy[:, :1] / (self.h - 1)
        for c in range(3):
            self.px[:, :, c] = np.interp(t, pos, [rgb(s[1])[c] for s in stops])

    def blend(self, mask, colour, alpha=1.0):
        a = np.clip(mask * alpha, 0, 1)[:, :, None]
        col = rgb(colour) if isinstance(colour, str) else colour
        self.px = self.px * (1 - a) + col * a

    def add(self, mask, colour, amount=1.0):
        self.px += np.clip(mask, 0, None)[:, :, None] * rgb(colour) * amount

    def glow(self, cx, cy, r, colour, amount=1.0):
        d2 = ((self.xx - cx) ** 2 + (self.yy - cy) ** 2) / (r * r)
        self.add(np.exp(-d2), colour, amount)

    def disc_mask(self, cx, cy, r, soft=1.0):
        d = np.sqrt((self.xx - cx) ** 2 + (self.yy - cy) ** 2)
        return np.clip((r - d) / soft + 0.5, 0, 1)

    def poly_mask(self, points, blur=0.0):
        im = Image.new("L", (self.w * SS, self.h * SS), 0)
        ImageDraw.Draw(im).polygon([(x * SS, y * SS) for x, y in points], fill=255)
        im = im.resize((self.w, self.h), Image.LANCZOS)
        if blur:
            im = im.filter(ImageFilter.GaussianBlur(blur))
        return np.asarray(im, float) / 255.0

    def lines_mask(self, segments, width, blur=0.0):
        im = Image.new("L", (self.w * SS, self.h * SS), 0)
        d = ImageDraw.Draw(im)
        for seg in segments:
            d.line([(x * SS, y * SS) for x, y in seg], fill=255, width=max(1, int(width * SS)), joint="curve")
        im = im.resize((self.w, self.h), Image.LANCZOS)
        if blur:
            im = im.filter(ImageFilter.GaussianBlur(blur))
        return np.asarray(im, float) / 255.0

    def ridge(self, base, amp, waves, rng, bottom=None, octaves=4, sharp=False):
        """Polygon for a hill or mountain line along the width, filled to the bottom."""
        x = np.linspace(-10, self.w + 10, 240)
        y = np.full_like(x, float(base))
        for o in range(octaves):
            k = waves * 2 ** o
            ph = rng.uniform(0, 2 * np.pi)
            term = np.sin(x / self.w * k * np.pi + ph)
            if sharp:
                term = 1 - 2 * np.abs(term)
            y -= amp / 1.9 ** o * term
        bottom = self.h + 10 if bottom is None else bottom
        return list(zip(x, y)) + [(self.w + 10, bottom), (-10, bottom)]

    def stars(self, rng, count, top, bottom, colour="#ffffff", max_r=1.6):
        for _ in range(count):
            x, y = rng.uniform(0, self.w), rng.uniform(top, bottom)
            r = rng.uniform(0.4, max_r) * (1 if rng.random() > 0.06 else 1.8)
            b = rng.uniform(0.3, 1.0)
            x0, x1, y0, y1 = int(max(0, x - 8)), int(min(self.w, x + 9)), int(max(0, y - 8)), int(min(self.h, y + 9))
            d2 = (self.xx[y0:y1, x0:x1] - x) ** 2 + (self.yy[y0:y1, x0:x1] - y) ** 2
            self.px[y0:y1, x0:x1] += (np.exp(-d2 / (r * r)) * b)[:, :, None] * rgb(colour)

    def vignette(self, strength=0.35):
        d = np.sqrt(((self.xx - self.w / 2) / self.w) ** 2 + ((self.yy - self.h / 2) / self.h) ** 2)
        self.px *= (1 - strength * np.clip(d * 1.6 - 0.2, 0, 1) ** 1.5)[:, :, None]

    def grain(self, rng, amount=0.012):
        self.px += rng.normal(0, amount, self.px.shape[:2])[:, :, None]

    def save(self, path, quality=80):
        img = np.clip(self.px, 0, 1) ** (1 / 1.0)
        Image.fromarray((img * 255 + 0.5).astype(np.uint8)).save(path, "JPEG", quality=quality, optimize=True,
                                                                  progressive=True, subsampling="4:2:0")


def rain_on_roof(c, rng):
    c.vgradient([(0, "#1b2433"), (0.45, "#2f3d52"), (0.75, "#3a4a5e"), (1, "#1a2230")])
    c.glow(c.w * 0.7, c.h * 0.25, 260, "#4a5d78", 0.5)
    for i, (base, col) in enumerate(((520, "#263244"), (470, "#202a3a"))):  # distant clouds
        c.blend(c.poly_mask(c.ridge(base - 200 - i * 60, 40, 2.5, rng, bottom=-10), blur=30), col, 0.5)
    # a house: roof and wall with one warm window
    roof = [(60, 760), (330, 560), (600, 760), (600, 790), (330, 595), (60, 790)]
    wall = [(110, 775), (550, 775), (550, 1110), (110, 1110)]
    c.blend(c.poly_mask(wall), "#151b26")
    c.blend(c.poly_mask(roof), "#0e131b")
    win = c.poly_mask([(270, 850), (390, 850), (390, 960), (270, 960)])
    c.blend(win, "#f2b866", 0.95)
    c.glow(330, 905, 110, "#f0a850", 0.35)
    c.blend(c.poly_mask([(326, 850), (334, 850), (334, 960), (326, 960)]), "#151b26")
    c.blend(c.poly_mask([(270, 902), (390, 902), (390, 908), (270, 908)]), "#151b26")
    # rain streaks
    segs = []
    for _ in range(520):
        x, y = rng.uniform(-100, c.w), rng.uniform(-50, c.h)
        ln = rng.uniform(18, 46)
        segs.append([(x, y), (x + ln * 0.18, y + ln)])
    c.add(c.lines_mask(segs, 1.0, blur=0.6), "#b8c8dc", 0.45)
    segs = [[(x, y), (x + 12, y + 65)] for x, y in zip(rng.uniform(0, c.w, 60), rng.uniform(0, c.h, 60))]
    c.add(c.lines_mask(segs, 1.6, blur=1.2), "#d8e4f0", 0.35)
    c.vignette(0.4)


def ocean_waves(c, rng):
    c.vgradient([(0, "#0f2742"), (0.3, "#2c5a7e"), (0.5, "#e0a98c"), (0.56, "#f2c7a0"), (1, "#0a2438")])
    c.glow(c.w * 0.5, c.h * 0.52, 180, "#ffd9b0", 0.55)
    c.blend(c.disc_mask(c.w * 0.5, c.h * 0.49, 46, 1.5), "#fff1dc", 0.9)
    sea_top = c.h * 0.55
    c.blend(c.poly_mask([(-10, sea_top), (c.w + 10, sea_top), (c.w + 10, c.h + 10), (-10, c.h + 10)]), "#1d4a66")
    # glitter path of the sun on the water
    for _ in range(260):
        y = rng.uniform(sea_top + 4, c.h * 0.8)
        spread = (y - sea_top) * 0.35 + 10
        x = c.w * 0.5 + rng.normal(0, spread * 0.5)
        c.add(c.lines_mask([[(x - rng.uniform(4, 16), y), (x + rng.uniform(4, 16), y)]], 1.2, blur=0.7), "#ffd7a8", 0.5)
    cols = ["#23587a", "#1c4b6b", "#163f5c", "#10344d", "#0b2940"]
    for i, col in enumerate(cols):
        base = sea_top + 70 + i * 95
        pts = c.ridge(base, 14 + i * 7, 1.5 + i * 0.4, rng, octaves=3)
        c.blend(c.poly_mask(pts, blur=1.0), col)
        crest = [pts[:240]]
        c.add(c.lines_mask(crest, 2.5 + i * 0.7, blur=2.0 + i), "#cfe8f2", 0.25 + 0.05 * i)
    c.vignette(0.35)


def night_forest(c, rng):
    c.vgradient([(0, "#060b1a"), (0.45, "#12203a"), (0.7, "#1d3a44"), (1, "#07120f")])
    c.stars(rng, 420, 0, c.h * 0.6)
    c.glow(c.w * 0.72, c.h * 0.17, 150, "#9fb6d8", 0.35)
    crescent = c.disc_mask(c.w * 0.72, c.h * 0.17, 42, 1.5) * (1 - c.disc_mask(c.w * 0.72 + 20, c.h * 0.17 - 12, 38, 1.5))
    c.blend(crescent, "#f2f0e2")
    layers = [(640, "#1c3640", 0.55), (740, "#132a30", 0.7), (850, "#0c1d20", 0.85), (980, "#050d0d", 1.0)]
    for li, (base, col, alpha) in enumerate(layers):
        scale = 0.5 + li * 0.35
        x = -20.0
        while x < c.w + 40:
            hgt = rng.uniform(150, 260) * scale
            wid = hgt * rng.uniform(0.32, 0.42)
            top = base - hgt + rng.uniform(-20, 20)
            pts = [(x, top)]
            tiers = 5
            for k in range(1, tiers + 1):
                yk = top + hgt * k / tiers
                wk = wid * (k / tiers) ** 0.9
                pts.insert(0, (x - wk, yk))
                pts.append((x + wk, yk))
                if k < tiers:
                    pts.insert(0, (x - wk * 0.45, yk))
                    pts.append((x + wk * 0.45, yk))
            pts = pts + [(x + wid * 0.1, c.h + 10), (x - wid * 0.1, c.h + 10)]
            c.blend(c.poly_mask(pts, blur=0.5 + (3 - li) * 0.8), col, alpha)
            x += wid * rng.uniform(1.0, 1.6)
        c.blend(c.poly_mask([(-10, base), (c.w + 10, base), (c.w + 10, c.h + 10), (-10, c.h + 10)], blur=2), col, alpha)
        # mist between the tree rows
        c.add(c.poly_mask(c.ridge(base - 40, 25, 1.5, rng, bottom=base + 30), blur=30), "#5f7f8f", 0.10)
    for _ in range(40):  # fireflies
        x, y = rng.uniform(30, c.w - 30), rng.uniform(c.h * 0.72, c.h * 0.95)
        c.glow(x, y, rng.uniform(4, 9), "#d8f07a", rng.uniform(0.4, 0.9))
    c.vignette(0.3)


def mountain_stream(c, rng):
    c.vgradient([(0, "#8fb5d6"), (0.35, "#d7e3ea"), (0.5, "#b7ccd6"), (1, "#3c5a5e")])
    c.glow(c.w * 0.3, c.h * 0.15, 220, "#fff6e0", 0.35)
    for i, (base, amp, col) in enumerate(((420, 150, "#9db3c8"), (500, 120, "#7892ac"), (600, 90, "#5a7690"))):
        c.blend(c.poly_mask(c.ridge(base, amp, 1.2 + i * 0.5, rng, sharp=True, octaves=3), blur=1.0), col)
        c.add(c.poly_mask(c.ridge(base + 40, 30, 1.5, rng, bottom=base + 90), blur=25), "#ffffff", 0.12)  # haze
    c.blend(c.poly_mask(c.ridge(700, 40, 1.0, rng, octaves=3), blur=1.0), "#3f6a55")
    c.blend(c.poly_mask(c.ridge(790, 30, 1.3, rng, octaves=3), blur=1.0), "#2c5242")
    # the stream winds from the distance to the bottom edge, widening as it nears
    ys = np.linspace(700, c.h + 20, 120)
    t = (ys - 700) / (c.h - 680)
    cx = c.w * 0.5 + 120 * np.sin(t * 3.3 + 0.5) * t + 30
    half = 6 + 180 * t ** 1.6
    left, right = list(zip(cx - half, ys)), list(zip(cx + half, ys))
    water = c.poly_mask(left + right[::-1], blur=1.5)
    c.blend(water, "#7fb4c8")
    c.px += (water * np.clip((c.yy - 700) / 400, 0, 1) * -0.12)[:, :, None]
    segs = []
    for _ in range(160):
        i = rng.integers(5, 119)
        x = cx[i] + rng.uniform(-0.8, 0.8) * half[i]
        ln = 4 + 30 * t[i]
        segs.append([(x - ln, ys[i]), (x + ln, ys[i] + rng.uniform(-2, 2))])
    c.add(c.lines_mask(segs, 1.2, blur=0.8) * water, "#ffffff", 0.55)
    for _ in range(9):  # rocks along the banks
        i = rng.integers(30, 119)
        side = rng.choice([-1, 1])
        r = 5 + 20 * t[i] * rng.uniform(0.6, 1.2)
        x = cx[i] + side * half[i] * rng.uniform(0.85, 1.1)
        c.blend(c.disc_mask(x, ys[i], r, 2.0), "#6b6f68", 0.95)
        c.add(c.disc_mask(x - r * 0.3, ys[i] - r * 0.35, r * 0.45, r * 0.4), "#ffffff", 0.15)
    c.vignette(0.3)


def campfire(c, rng):
    c.vgradient([(0, "#07060d"), (0.55, "#1a0f14"), (0.8, "#2a1410"), (1, "#0c0706")])
    c.stars(rng, 160, 0, c.h * 0.4, "#ffe8d0", 1.2)
    cx, base = c.w / 2, c.h * 0.74
    c.glow(cx, base - 60, 330, "#ff7a2a", 0.45)
    c.glow(cx, base + 60, 420, "#a8401a", 0.25)
    # logs
    for ang, col in ((0.28, "#3a2216"), (-0.3, "#2f1b12"), (0.05, "#43281a")):
        dx, dy = np.cos(ang) * 170, np.sin(ang) * 170
        c.blend(c.lines_mask([[(cx - dx, base + 40 - dy), (cx + dx, base + 40 + dy)]], 34, blur=1.5), col)
    c.add(c.lines_mask([[(cx - 120, base + 30), (cx + 120, base + 32)]], 8, blur=4), "#ff8a3a", 0.35)
    # flames: nested tongues, cooler and wider outside, hotter and narrower inside
    for layer, (col, scale, amount, blur) in enumerate((("#c8341a", 1.0, 0.75, 10), ("#ff7a1e", 0.78, 0.8, 7),
                                                         ("#ffc04a", 0.52, 0.85, 5), ("#fff0b8", 0.28, 0.9, 4))):
        for k in range(5):
            off = (k - 2) * 42 * scale + rng.normal(0, 6)
            height = (330 - abs(k - 2) * 70) * scale * rng.uniform(0.85, 1.1)
            width = 62 * scale
            tt = np.linspace(0, 1, 60)
            sway = 26 * scale * np.sin(tt * 3.2 + rng.uniform(0, 6)) * tt
            half = width * np.sin(np.pi * (1 - tt) ** 0.8 * 0.5 + 0.0) * (1 - tt) ** 0.6
            yv = base - tt * height
            pts = list(zip(cx + off + sway - half, yv)) + list(zip(cx + off + sway + half, yv))[::-1]
            c.add(c.poly_mask(pts, blur=blur), col, amount * 0.55)
    for _ in range(70):  # sparks drifting up
        x = cx + rng.normal(0, 70)
        y = base - 200 - rng.exponential(180)
        c.glow(x, y, rng.uniform(1.5, 3.2), "#ffb060", rng.uniform(0.5, 1.0))
    c.px = 1 - np.exp(-c.px * 1.3)  # soft tone curve so the hot core does not clip hard
    c.vignette(0.45)


def summer_wind(c, rng):
    c.vgradient([(0, "#6fa8d8"), (0.45, "#bfe0f0"), (0.62, "#f6e6b8"), (0.64, "#c6c86a"), (1, "#5d8a3a")])
    c.glow(c.w * 0.8, c.h * 0.12, 200, "#fff8d8", 0.55)
    for _ in range(6):  # soft clouds
        x, y = rng.uniform(0, c.w), rng.uniform(80, 420)
        for _ in range(6):
            c.blend(c.disc_mask(x + rng.normal(0, 50), y + rng.normal(0, 12), rng.uniform(25, 55), 18), "#ffffff", 0.25)
    for i, (base, col) in enumerate(((700, "#a8b85a"), (790, "#8aa84a"), (900, "#6e9440"), (1010, "#557c34"))):
        c.blend(c.poly_mask(c.ridge(base, 30 - i * 4, 0.8 + i * 0.3, rng, octaves=2), blur=1.0), col)
    segs = []  # grass blades in the foreground, bent by the wind
    for _ in range(900):
        x0, y0 = rng.uniform(-20, c.w), rng.uniform(930, c.h + 10)
        h = rng.uniform(25, 70)
        bend = rng.uniform(12, 30)
        segs.append([(x0, y0), (x0 + bend * 0.3, y0 - h * 0.5), (x0 + bend, y0 - h)])
    c.blend(c.lines_mask(segs, 1.4, blur=0.4), "#3f6628", 0.7)
    gusts = []  # wind lines
    for _ in range(9):
        y0 = rng.uniform(200, 820)
        x = np.linspace(rng.uniform(-100, 100), rng.uniform(400, 700), 60)
        y = y0 + 22 * np.sin((x - x[0]) / 90 + rng.uniform(0, 6))
        gusts.append(list(zip(x, y)))
    c.add(c.lines_mask(gusts, 2.2, blur=1.5), "#ffffff", 0.35)
    for _ in range(40):  # seeds floating
        c.glow(rng.uniform(0, c.w), rng.uniform(250, 850), rng.uniform(1.5, 3.0), "#ffffff", 0.6)
    c.vignette(0.25)


def brown_noise(c, rng):
    c.vgradient([(0, "#2a1a12"), (0.5, "#5a3a26"), (1, "#1e120c")])
    for i in range(9):  # slow concentric ripples
        r = 60 + i * 70
        d = np.sqrt((c.xx - c.w * 0.5) ** 2 + (c.yy - c.h * 0.58) ** 2)
        c.add(np.exp(-((d - r) / (6 + i * 2.5)) ** 2), "#d8a070", 0.22 * (1 - i / 10))
    c.glow(c.w * 0.5, c.h * 0.58, 130, "#e8b07c", 0.35)
    for _ in range(30):
        c.glow(rng.uniform(0, c.w), rng.uniform(0, c.h), rng.uniform(20, 70), "#8a5a38", 0.12)
    c.grain(rng, 0.01)
    c.vignette(0.4)


def pink_noise(c, rng):
    c.vgradient([(0, "#3a1f4a"), (0.5, "#b0568a"), (0.8, "#f0a0b0"), (1, "#5a2a5a")])
    for _ in range(45):  # bokeh
        x, y, r = rng.uniform(0, c.w), rng.uniform(0, c.h), rng.uniform(18, 80)
        col = ["#ffd0e0", "#f8b0d0", "#e0c0ff"][rng.integers(3)]
        c.add(c.disc_mask(x, y, r, r * 0.25), col, rng.uniform(0.05, 0.16))
    x = np.linspace(-20, c.w + 20, 200)
    waves = []
    for i in range(7):  # a soft band of flowing lines
        y = c.h * 0.62 + i * 14 + 60 * np.sin(x / 130 + i * 0.35) + 25 * np.sin(x / 47 + i)
        waves.append(list(zip(x, y)))
    c.add(c.lines_mask(waves, 2.0, blur=1.5), "#ffffff", 0.3)
    c.grain(rng, 0.01)
    c.vignette(0.35)


COVERS = {
    "Rain On Roof": rain_on_roof, "Ocean Waves": ocean_waves, "Night Forest": night_forest,
    "Mountain Stream": mountain_stream, "Campfire": campfire, "Summer Wind": summer_wind,
    "Brown Noise": brown_noise, "Pink Noise": pink_noise,
}


def top_card(path):
    c = Canvas(1170, 432)
    rng = np.random.default_rng(7)
    c.vgradient([(0, "#141a3c"), (0.55, "#2b3068"), (0.85, "#4a4384"), (1, "#3a336a")])
    c.stars(rng, 260, 0, 300, max_r=1.4)
    c.glow(930, 110, 120, "#a9b4ff", 0.25)
    c.blend(c.disc_mask(930, 110, 34, 1.5), "#f4f0ff")
    for _ in range(7):  # soft clouds
        x, y = rng.uniform(0, c.w), rng.uniform(140, 290)
        for _ in range(7):
            c.blend(c.disc_mask(x + rng.normal(0, 80), y + rng.normal(0, 10), rng.uniform(30, 60), 25), "#8a86c0", 0.12)
    for base, col in ((320, "#2a2a5c"), (360, "#1f2049"), (400, "#161737")):
        c.blend(c.poly_mask(c.ridge(base, 22, 1.2, rng, octaves=3), blur=1.0), col)
    c.vignette(0.25)
    c.save(path, 82)


def main():
    root = Path(sys.argv[1])
    (root / "sounds").mkdir(parents=True, exist_ok=True)
    (root / "pictures").mkdir(parents=True, exist_ok=True)
    for i, name in enumerate(SOUNDS):
        c = Canvas(W, H)
        COVERS[name](c, np.random.default_rng(100 + i))
        c.save(root / "sounds" / (file_stem(name) + ".jpg"))
    top_card(root / "pictures" / "TopCard.jpg")


if __name__ == "__main__":
    main()
