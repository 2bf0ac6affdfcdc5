# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A single sound is a mix of one: the player shows its options' row, and placed at the far left
from the keyboard it is heard in the left channel alone. The app closed and started again brings
the sound back as it was left, placed left, which its row tells and the sink hears."""
import math

from harness import Journey, NullSink, SinkRecording, serve_catalogue, wait_for

SOUNDS = ["Tone A", "Tone B"]
RATE = SinkRecording.RATE
OPTIONS = f"Options of {SOUNDS[0]}"


def rms(values):
    return math.sqrt(sum(v * v for v in values) / len(values)) if values else 0.0


def channels(sink, seconds):
    """The RMS of the left and the right channel over the next seconds heard."""
    with SinkRecording(sink, channels=2) as recording:
        wait_for(f"{seconds} s recorded", lambda: recording.seconds() >= seconds, timeout=seconds + 10, interval=0.2)
    return rms(recording.channel(0, 0, seconds)), rms(recording.channel(1, 0, seconds))


def assert_left_only(sink):
    left, right = channels(sink, 2)
    print(f"left channel {left:.0f}, right channel {right:.0f}")
    assert left > 3000, f"the left channel holds {left:.0f}"
    assert right < 0.01 * left, f"the right channel holds {right:.0f} against {left:.0f}"


with Journey("single_sound_options") as j:
    arguments = serve_catalogue(j, SOUNDS)
    sink = NullSink()
    settings = j.settings_file()
    app = j.launch(settings, arguments)
    app.find("page tab", "Sounds", timeout=20)
    app.window()
    app.focus_window()
    j.click(app.find("push button", SOUNDS[0], timeout=20))
    j.click(app.find("push button", "Play"))
    sink.wait_sound(timeout=25)
    options = app.find("push button", OPTIONS)
    assert options.description == "Steady, in the middle", f"the row tells {options.description!r}"
    assert not app.has("slider", f"Volume of {SOUNDS[0]}"), "a sound alone has a layer's volume slider"
    j.step("one sound playing, its options' row in the player")

    j.click(options)
    app.find("dialog", OPTIONS)
    j.tab_to(app, "slider", "Place, from left to right")
    j.key(*["Left"] * 10)
    j.key("Escape")
    app.wait_gone("dialog", OPTIONS)
    wait_for("the row to tell the place",
             lambda: app.find("push button", OPTIONS).description == "Placed 100 percent left")
    j.step("placed at the far left")
    channels(sink, 2)  # the blend into the new place
    assert_left_only(sink)
    app.quit()
    sink.wait_silence(timeout=25)

    app = j.launch(settings, arguments)
    app.find("page tab", "Sounds", timeout=20)
    app.window()
    app.focus_window()
    j.click(app.find("push button", SOUNDS[0], timeout=20))
    wait_for("the restored row to tell the place",
             lambda: app.find("push button", OPTIONS).description == "Placed 100 percent left")
    j.click(app.find("push button", "Play"))
    sink.wait_sound(timeout=25)
    j.step("started again: the sound as it was left, placed left")
    assert_left_only(sink)
