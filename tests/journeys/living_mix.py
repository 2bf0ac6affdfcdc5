# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A mix that lives, set from the keyboard in each layer's options: a layer placed at the far
left is heard in the left channel alone; set to drift at the fast pace, its level recorded from
the null sink moves within its range (40 to 100 percent of its slider) with no step; set to come
and go (every 10 to 13 s; the journey's tones are 4 s long, so each occurrence plays the tone
once), it is heard part of the time and silent part of the time. The other layer is turned down
to silence so that the sink holds the first one's tone alone. The row tells each option."""
import math

from harness import Journey, NullSink, SinkRecording, serve_catalogue, wait_for

SOUNDS = ["Tone A", "Tone B"]
RATE = SinkRecording.RATE


def rms(values):
    return math.sqrt(sum(v * v for v in values) / len(values)) if values else 0.0


def windows(values, seconds):
    size = int(RATE * seconds)
    return [rms(values[i:i + size]) for i in range(0, len(values) - size + 1, size)]


def record(sink, seconds):
    """The left and the right channel of the next seconds heard."""
    with SinkRecording(sink, channels=2) as recording:
        wait_for(f"{seconds} s recorded", lambda: recording.seconds() >= seconds, timeout=seconds + 10, interval=0.2)
    return recording.channel(0, 0, seconds), recording.channel(1, 0, seconds)


with Journey("living_mix") as j:
    arguments = serve_catalogue(j, SOUNDS)
    sink = NullSink()
    app = j.launch(j.settings_file(), arguments)
    app.find("page tab", "Sounds", timeout=20)
    app.window()
    app.focus_window()
    for name in SOUNDS:
        j.click(app.find("push button", f"Add {name} to the mix", timeout=20))
    sink.wait_sound()
    j.click(app.find("push button", SOUNDS[0]))
    app.find("push button", "Pause")
    # The second tone turned down to silence: the sink holds the first alone.
    j.click(app.find("slider", f"Volume of {SOUNDS[1]}"))
    j.key(*["Left"] * 12)
    options = app.find("push button", f"Options of {SOUNDS[0]}")
    assert options.description == "Steady, in the middle", f"the row tells {options.description!r}"
    j.step("two tones, the second turned down")

    # Placed at the far left, from the keyboard.
    j.click(options)
    app.find("dialog", f"Options of {SOUNDS[0]}")
    j.tab_to(app, "slider", "Place, from left to right")
    j.key(*["Left"] * 10)
    j.step("the first tone placed at the far left")
    j.key("Escape")
    app.wait_gone("dialog", f"Options of {SOUNDS[0]}")
    wait_for("the row to tell the place",
             lambda: app.find("push button", f"Options of {SOUNDS[0]}").description == "Placed 100 percent left")
    left, right = record(sink, 3)
    left, right = left[RATE:], right[RATE:]  # the 2 s blend into the new place is over
    print(f"placed left: left channel {rms(left):.0f}, right channel {rms(right):.0f}")
    assert rms(left) > 3000, f"the left channel holds {rms(left):.0f}"
    assert rms(right) < 0.01 * rms(left), f"the right channel holds {rms(right):.0f} against {rms(left):.0f}"
    full = rms(left)

    # Drifting at the fast pace between 40 and 100 percent of the slider.
    j.click(app.find("push button", f"Options of {SOUNDS[0]}"))
    app.find("dialog", f"Options of {SOUNDS[0]}")
    j.tab_to(app, "check box", "Drift")
    j.key("space")
    wait_for("drift on", lambda: app.find("check box", "Drift").checked)
    j.click(app.find("radio button", "Fast"))
    wait_for("the fast pace", lambda: app.find("radio button", "Fast").checked)
    j.step("drift on, fast")
    j.key("Escape")
    expected = "Drifts between 40 and 100 percent. Placed 100 percent left"
    wait_for("the row to tell the drift",
             lambda: app.find("push button", f"Options of {SOUNDS[0]}").description == expected)
    left, _ = record(sink, 45)
    left = left[3 * RATE:]  # past the blend
    levels = windows(left, 0.5)
    lowest = (0.4 ** (1 / 0.6)) * full
    print("drifting level (RMS of 0.5 s), every 5 s:", [round(v) for v in levels[::10]])
    print(f"range allowed {lowest:.0f}..{full:.0f}; recorded {min(levels):.0f}..{max(levels):.0f}")
    assert min(levels) > 0.9 * lowest, f"the level fell to {min(levels):.0f}, under {lowest:.0f}"
    assert max(levels) < 1.05 * full, f"the level rose to {max(levels):.0f}, over {full:.0f}"
    assert max(levels) > 1.15 * min(levels), f"the level did not move: {min(levels):.0f}..{max(levels):.0f}"
    # No step: from one second to the next the level moves by a few percent. (The journey's
    # tones are MP3s with no record of the encoder's delay, so each 4 s seam dips for about
    # 100 ms, drift or not: shorter windows would see that; the render's own samples are
    # checked step by step in tst_layermotion.)
    seconds = windows(left, 1.0)
    steps = [b / a for a, b in zip(seconds, seconds[1:])]
    print(f"from one second to the next: {min(steps):.3f}..{max(steps):.3f}")
    assert all(0.88 < s < 1.12 for s in steps), f"a step between seconds: {min(steps):.3f}..{max(steps):.3f}"
    j.step("the level drifted within its range")

    # Coming and going: heard 5 s, resting 5 to 8 s; the drift off again.
    j.click(app.find("push button", f"Options of {SOUNDS[0]}"))
    app.find("dialog", f"Options of {SOUNDS[0]}")
    j.tab_to(app, "check box", "Drift")
    j.key("space")
    wait_for("drift off", lambda: not app.find("check box", "Drift").checked)
    j.tab_to(app, "check box", "Now and then")
    j.key("space")
    wait_for("now and then on", lambda: app.find("check box", "Now and then").checked)
    for name, presses in (("Heard at most, in seconds", 23), ("Heard at least, in seconds", 1),
                          ("Rests at least, in seconds", 6), ("Rests at most, in seconds", 59)):
        j.tab_to(app, "spin button", name)
        j.key(*["Down"] * presses)
    j.step("now and then: heard 5 s, resting 5 to 10 s")
    j.key("Escape")
    wait_for("the row to tell the occurrences",
             lambda: app.find("push button", f"Options of {SOUNDS[0]}").description.startswith(
                 "Comes and goes: heard 5 s to 5 s, rests 5 s to 10 s"))
    left, _ = record(sink, 40)
    levels = windows(left[3 * RATE:], 0.5)
    heard = sum(1 for v in levels if v > 0.3 * full) / len(levels)
    silent = sum(1 for v in levels if v < 0.02 * full) / len(levels)
    print(f"coming and going: heard {heard:.0%} of the half-seconds, silent {silent:.0%}")
    assert 0.1 < heard < 0.8, f"heard {heard:.0%} of the time"
    assert silent > 0.2, f"silent {silent:.0%} of the time"
    j.step("the tone comes and goes")
