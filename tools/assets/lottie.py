#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the breathing animation as Lottie (Bodymovin) JSON. usage: lottie.py OUT.json

Three soft concentric rings breathe together: in for 4 s, hold for 1 s, out
for 5 s, 10 s a loop at 30 fps. The outer rings follow the inner one a few
frames late but settle back to rest before the loop ends, so every property
has the same value at the first and last frame and the loop is seamless.

Markers name the frames an app can stand the animation on to follow a breath of
any length: "inhale" to "inhaled" is the growth (every ring at rest, then every
ring full), "exhale" to "exhaled" the shrinking back to rest.

Keyframes use the older form with both "s" (start) and "e" (end) values and
close with a bare {"t": end} keyframe, which is what Qt Lottie reads.
"""
import json
import sys

FPS = 30
END = 300          # 10 s
SIZE = 200
EASE_IN_OUT = ({"x": [0.42], "y": [0]}, {"x": [0.58], "y": [1]})


def animated(points):
    """points: [(frame, value), ...] with the first and last values equal; eased between each pair."""
    keys = []
    for (t0, v0), (t1, v1) in zip(points[:-1], points[1:]):
        o, i = EASE_IN_OUT
        keys.append({"t": t0, "s": v0, "e": v1, "o": o, "i": i})
    keys.append({"t": END})
    return {"a": 1, "k": keys}


def static(v):
    return {"a": 0, "k": v}


def ring(index, name, diameter, stroke_w, colour, fill_opacity, stroke_opacity, delay):
    rest, big = 62, 100  # scale in percent
    lo_op, hi_op = 55, 100
    inhale_end, exhale_start, exhale_end = 120 + delay, 150 + delay, 285 + delay // 2
    scale = animated([(0, [rest, rest, 100]), (delay, [rest, rest, 100]), (inhale_end, [big, big, 100]),
                      (exhale_start, [big, big, 100]), (exhale_end, [rest, rest, 100]), (END, [rest, rest, 100])])
    opacity = animated([(0, [lo_op]), (delay, [lo_op]), (inhale_end, [hi_op]), (exhale_start, [hi_op]),
                        (exhale_end, [lo_op]), (END, [lo_op])])
    return {
        "ddd": 0, "ind": index, "ty": 4, "nm": name, "sr": 1, "ao": 0,
        "ks": {
            "o": opacity,
            "r": static(0),
            "p": static([SIZE / 2, SIZE / 2, 0]),
            "a": static([0, 0, 0]),
            "s": scale,
        },
        "shapes": [{
            "ty": "gr", "nm": name + " group",
            "it": [
                {"ty": "el", "nm": "circle", "d": 1, "p": static([0, 0]), "s": static([diameter, diameter])},
                {"ty": "fl", "nm": "fill", "c": static(colour + [1]), "o": static(fill_opacity), "r": 1},
                {"ty": "st", "nm": "edge", "c": static([1, 1, 1, 1]), "o": static(stroke_opacity),
                 "w": static(stroke_w), "lc": 2, "lj": 2},
                {"ty": "tr", "p": static([0, 0]), "a": static([0, 0]), "s": static([100, 100]),
                 "r": static(0), "o": static(100), "sk": static(0), "sa": static(0)},
            ],
        }],
        "ip": 0, "op": END, "st": 0, "bm": 0,
    }


def markers():
    """Frame names for the breath: all rings full from the outer ring's inhale end, at rest from its exhale end."""
    outer_delay = 12
    return [{"tm": 0, "cm": "inhale"}, {"tm": 120 + outer_delay, "cm": "inhaled"},
            {"tm": 150, "cm": "exhale"}, {"tm": 285 + outer_delay // 2, "cm": "exhaled"}]


def main():
    layers = [  # listed front to back, as Lottie draws the first layer on top
        ring(1, "inner", 96, 2.5, [0.80, 0.86, 1.0], 45, 70, 0),
        ring(2, "middle", 140, 2.0, [0.55, 0.62, 0.98], 28, 45, 6),
        ring(3, "outer", 186, 1.5, [0.42, 0.40, 0.90], 16, 30, 12),
    ]
    doc = {"v": "5.7.4", "fr": FPS, "ip": 0, "op": END, "w": SIZE, "h": SIZE, "nm": "Breath", "ddd": 0,
           "assets": [], "layers": layers, "markers": markers()}
    with open(sys.argv[1], "w") as f:
        json.dump(doc, f, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
