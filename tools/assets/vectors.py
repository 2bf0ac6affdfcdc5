#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the app icon, the star field and the three wave layers as SVG. usage: vectors.py ASSETS_DIR

Only paths, circles, rects and gradients are used, so the files stay within
what Qt SVG (the tiny 1.2 profile) renders.
"""
import math
import sys
from pathlib import Path

import numpy as np


def fmt(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def app_icon():
    # A crescent moon above a soft sound wave, on a deep blue rounded square.
    cx, cy, r = 232, 210, 112          # the moon's disc
    ox, oy, orr = 282, 170, 96         # the disc that bites the crescent out
    # intersection points of the two circles give the crescent's tips
    d = math.hypot(ox - cx, oy - cy)
    a = (r * r - orr * orr + d * d) / (2 * d)
    h = math.sqrt(r * r - a * a)
    mx, my = cx + a * (ox - cx) / d, cy + a * (oy - cy) / d
    p1 = (mx + h * (oy - cy) / d, my - h * (ox - cx) / d)
    p2 = (mx - h * (oy - cy) / d, my + h * (ox - cx) / d)
    moon = (f"M {fmt(p1[0])} {fmt(p1[1])} A {r} {r} 0 1 0 {fmt(p2[0])} {fmt(p2[1])} "
            f"A {orr} {orr} 0 0 1 {fmt(p1[0])} {fmt(p1[1])} Z")
    xs = np.linspace(96, 416, 161)
    env = np.sin(np.pi * (xs - 96) / 320) ** 2
    ys = 392 - 34 * env * np.sin((xs - 96) / 320 * 2 * np.pi * 3.5)
    wave = "M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in zip(xs, ys))
    ys2 = 392 - 20 * env * np.sin((xs - 96) / 320 * 2 * np.pi * 3.5 + 1.2)
    wave2 = "M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in zip(xs, ys2))
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="{rr}" fill="#ffffff" fill-opacity="{o}"/>'
                    for x, y, rr, o in ((380, 120, 7, 0.9), (412, 214, 4.5, 0.7), (340, 250, 3.5, 0.6),
                                        (118, 128, 4, 0.6), (400, 300, 3, 0.5)))
    return f'''<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="512" height="512" viewBox="0 0 512 512">
  <defs>
    <linearGradient id="bg" x1="0" y1="0" x2="0" y2="512" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#2b3a8c"/>
      <stop offset="1" stop-color="#0c1240"/>
    </linearGradient>
    <radialGradient id="halo" cx="232" cy="210" r="210" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#8fa8ff" stop-opacity="0.45"/>
      <stop offset="1" stop-color="#8fa8ff" stop-opacity="0"/>
    </radialGradient>
    <linearGradient id="moon" x1="120" y1="100" x2="300" y2="320" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#fff7dc"/>
      <stop offset="1" stop-color="#f2cf7a"/>
    </linearGradient>
  </defs>
  <rect x="0" y="0" width="512" height="512" rx="112" ry="112" fill="url(#bg)"/>
  <circle cx="232" cy="210" r="210" fill="url(#halo)"/>
  {stars}
  <path d="{moon}" fill="url(#moon)"/>
  <path d="{wave2}" fill="none" stroke="#7f9cff" stroke-opacity="0.6" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="{wave}" fill="none" stroke="#dfe6ff" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>
</svg>
'''


def star_field():
    rng = np.random.default_rng(3)
    dots = []
    for _ in range(170):
        x, y = rng.uniform(2, 388), rng.uniform(2, 842)
        r = rng.choice([0.5, 0.7, 0.9, 1.1, 1.4, 1.8], p=[0.3, 0.25, 0.2, 0.13, 0.08, 0.04])
        o = rng.uniform(0.25, 0.95)
        dots.append(f'  <circle cx="{fmt(x)}" cy="{fmt(y)}" r="{r}" fill="#ffffff" fill-opacity="{o:.2f}"/>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="390" height="844" '
            'viewBox="0 0 390 844">\n' + "\n".join(dots) + "\n</svg>\n")


def wave_band(top, amp, cycles, phase, colour_top, colour_bottom, opacity):
    """A smooth hill line across a 600 x 203 band, filled down to the bottom edge, as cubic Beziers."""
    w, h = 600, 203
    xs = np.linspace(0, w, 25)

    def y(x):
        return top - amp * np.sin(2 * np.pi * cycles * x / w + phase) - amp * 0.35 * np.sin(2 * np.pi * cycles * 2.3 * x / w + phase * 1.7)

    def dy(x, e=0.01):
        return (y(x + e) - y(x - e)) / (2 * e)

    step = xs[1] - xs[0]
    d = [f"M 0 {h} L 0 {fmt(y(0))}"]
    for x0, x1 in zip(xs[:-1], xs[1:]):
        c1 = (x0 + step / 3, y(x0) + dy(x0) * step / 3)
        c2 = (x1 - step / 3, y(x1) - dy(x1) * step / 3)
        d.append(f"C {fmt(c1[0])} {fmt(c1[1])} {fmt(c2[0])} {fmt(c2[1])} {fmt(x1)} {fmt(y(x1))}")
    d.append(f"L {w} {h} Z")
    return f'''<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="600" height="203" viewBox="0 0 600 203">
  <defs>
    <linearGradient id="fill" x1="0" y1="{fmt(top - amp * 1.4)}" x2="0" y2="203" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="{colour_top}" stop-opacity="{opacity}"/>
      <stop offset="1" stop-color="{colour_bottom}" stop-opacity="{min(1.0, opacity + 0.15):.2f}"/>
    </linearGradient>
  </defs>
  <path d="{' '.join(d)}" fill="url(#fill)"/>
</svg>
'''


def main():
    out = Path(sys.argv[1]) / "pictures"
    out.mkdir(parents=True, exist_ok=True)
    (out / "AppIcon1.svg").write_text(app_icon())
    (out / "Stars.svg").write_text(star_field())
    # back to front: the farthest wave is highest and palest, the front one lowest and deepest
    (out / "Vector.svg").write_text(wave_band(70, 22, 1.2, 0.4, "#7b6fd6", "#4b3fa0", 0.45))
    (out / "Vector-1.svg").write_text(wave_band(110, 18, 1.6, 2.1, "#4a62c8", "#2a3a8c", 0.6))
    (out / "Vector-2.svg").write_text(wave_band(150, 14, 1.1, 4.0, "#23307a", "#141b4d", 0.8))


if __name__ == "__main__":
    main()
