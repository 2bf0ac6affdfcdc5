# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Closing the window while a sound plays ends the app: the sound fades out instead of stopping
with a click, no stream is left on the audio server and the media controls leave the bus."""
from harness import Journey, MediaControls, NullSink, SinkRecording, serve_catalogue, wait_for

SOUND = "Soft Rain"

with Journey("close_while_playing") as j:
    arguments = serve_catalogue(j, [SOUND])
    sink = NullSink()
    media = MediaControls()
    app = j.launch_onboarded(arguments)

    j.click(app.find("push button", SOUND, timeout=20))
    j.click(app.find("push button", "Play"))
    app.find("push button", "Pause")
    sink.wait_sound()
    wait_for("the media controls to show the sound playing", lambda: media.status() == "Playing")
    assert sink.streams_of(app.process.pid), "the app plays without a stream of its own on the sink"
    j.step("playing")

    with SinkRecording(sink) as recording:
        wait_for("the recording to hear the sound", lambda: recording.seconds() > 0.3)
        pid = app.process.pid
        app.quit()
    assert app.process.returncode == 0, f"the app ended with {app.process.returncode}"

    assert not sink.streams_of(pid), "a stream of the ended app is still on the audio server"
    assert not media.on_bus(), "the media controls are still on the bus after the app ended"
    recording.assert_ends_softly(0.25)
