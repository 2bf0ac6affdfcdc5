# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Time from a click on a card's add button to the new layer being heard, as a person does it.

Each round launches the real sonavia (embedded pack) in the X window with Brown Noise playing,
finds a card's add button over AT-SPI, moves the pointer onto it and clicks it with xdotool,
while the null sink's monitor is recorded. Brown Noise has little above 3 kHz and the sounds
added (rain, a stream, waves, pink noise) have much, so the recording is high-passed at 3 kHz
(sox) and the layer is heard at the first 5 ms window, after the click, whose level is twice
the level of the second before the click (6 dB over what played) and stays there for 20 ms.

The click is stamped just before xdotool is started and the monitor reaches the recording
some milliseconds after it is heard, so each figure is, if anything, a little long.
Prints one line per round, then the median and spread against the goal."""
import array
import math
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "journeys"))
from harness import Journey, NullSink, SinkRecording, settled_centre, run, wait_for  # noqa: E402

ROUNDS = int(os.environ.get("BENCH_REPEAT", "8"))
PLAYING = "Brown Noise"
# Sounds loud above 3 kHz whose cards are in the first screen of the grid (a person clicks what
# is in sight; the harness finds only controls that are showing).
ADDED = ["Rain On Roof", "Mountain Stream", "Ocean Waves"]
WINDOW = 0.005
GOAL_MS = 300


def high_band(samples, work):
    """The samples (mono, 44.1 kHz) high-passed at 3 kHz, through sox."""
    raw = os.path.join(work, "recording.raw")
    filtered = os.path.join(work, "filtered.raw")
    array.array("h", samples).tofile(open(raw, "wb"))
    raw_format = ["-t", "raw", "-e", "signed", "-b", "16", "-c", "1", "-r", str(SinkRecording.RATE)]
    run(["sox"] + raw_format + [raw] + raw_format + [filtered, "highpass", "3000", "highpass", "3000"], timeout=60)
    out = array.array("h")
    with open(filtered, "rb") as f:
        out.frombytes(f.read())
    return out


def levels(samples):
    size = int(WINDOW * SinkRecording.RATE)
    return [math.sqrt(sum(v * v for v in samples[i:i + size]) / size)
            for i in range(0, len(samples) - size + 1, size)]


def onset_ms(recording, clicked_at, work):
    band = high_band(recording.samples(), work)
    level = levels(band)
    click = int(clicked_at / WINDOW)
    before = level[max(0, click - int(1.0 / WINDOW)):click]
    base = statistics.median(before)
    hold = int(0.020 / WINDOW)
    for index in range(click, len(level) - hold):
        if all(v > 2 * base for v in level[index:index + hold]):
            return (index - click) * WINDOW * 1000, base
    return None, base


def one_round(j, sink, number, added, arguments=()):
    settings = j.settings_file()
    app = j.launch(settings, arguments, environment={"SONAVIA_BENCH_MIX": PLAYING})
    app.find("page tab", "Sounds", timeout=20)
    app.window()
    sink.wait_sound(timeout=20)
    button = app.find("push button", f"Add {added} to the mix", timeout=20)
    x, y = settled_centre(button)
    scale = app.coordinate_scale()
    run(["xdotool", "mousemove", "--sync", str(round(x * scale)), str(round(y * scale))])
    with SinkRecording(sink) as recording:
        wait_for("a second of the sound before the click", lambda: recording.seconds() > 1.5, timeout=10)
        clicked_at = recording.seconds()
        subprocess.run(["xdotool", "click", "1"], check=True)
        wait_for("a second after the click", lambda: recording.seconds() > clicked_at + 1.0, timeout=10)
    ms, base = onset_ms(recording, clicked_at, j.work)
    app.quit()
    return ms, base


def main():
    with Journey("mix_add_latency") as j:
        sink = NullSink()
        figures = []
        for number in range(1, ROUNDS + 1):
            added = ADDED[(number - 1) % len(ADDED)]
            ms, base = one_round(j, sink, number, added)
            shown = "not heard within 1 s" if ms is None else f"{ms:.0f} ms"
            print(f"round {number}: {added} added to {PLAYING} (level above 3 kHz before: {base:.0f}): {shown}",
                  flush=True)
            figures.append(1000.0 if ms is None else ms)
        figures.sort()
        median = statistics.median(figures)
        print(f"load while measured (other work on this machine weighs on it): {os.getloadavg()}")
        print(f"click to heard: median {median:.0f} ms, {figures[0]:.0f}-{figures[-1]:.0f} ms over {len(figures)} rounds")
        print(f"ratio: {median / GOAL_MS:.2f} (goal <= 1, median click-to-heard against {GOAL_MS} ms)")


if __name__ == "__main__":
    main()
