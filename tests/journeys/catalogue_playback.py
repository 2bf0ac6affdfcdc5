# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A sound from a catalogue served over the CouchDB protocol, its files from an HTTP server:
it plays into the audio sink, keeps playing while the window is hidden, follows the desktop's
media keys, and closing the player silences it without a click and leaves the media controls
empty for good."""
from harness import Journey, MediaControls, NullSink, SinkRecording, serve_catalogue, wait_for

SOUND = "Soft Rain"

with Journey("catalogue_playback") as j:
    arguments = serve_catalogue(j, [SOUND, "Night Wind"])
    sink = NullSink()
    media = MediaControls()
    app = j.launch_onboarded(arguments)

    j.click(app.find("push button", SOUND, timeout=20))
    play = app.find("push button", "Play")
    app.find("label", SOUND)
    app.find("push button", "Close")
    app.wait_gone("page tab", "Sounds")
    j.step("player open, paused")

    j.click(play)
    app.find("push button", "Pause")
    sink.wait_sound()
    wait_for("the media controls to show the sound playing",
             lambda: media.status() == "Playing" and media.title() == SOUND)
    j.step("playing")

    app.hide_window()
    j.step("window hidden")
    sink.wait_sound()
    assert media.status() == "Playing", f"hidden, the media controls say {media.status()!r}"
    app.show_window()
    app.find("push button", "Pause")
    app.find("label", SOUND)
    assert not app.has("page tab", "Sounds"), "the tab bar came back over the player"
    sink.wait_sound()
    j.step("window shown again, still playing")

    media.command("pause")
    app.find("push button", "Play")
    wait_for("the media controls to say Paused", lambda: media.status() == "Paused")
    sink.wait_silence()
    j.step("paused from the media keys")
    media.command("play")
    app.find("push button", "Pause")
    sink.wait_sound()
    j.step("playing again from the media keys")

    close = app.find("push button", "Close")
    with SinkRecording(sink) as recording:
        wait_for("the recording to hear the sound", lambda: recording.seconds() > 0.3)
        j.click(close)
        app.find("push button", SOUND)
        app.find("page tab", "Sounds")
        sink.wait_silence()
    recording.assert_ends_softly(0.25)
    wait_for("the media controls to be empty", lambda: media.title() == "" and media.status() != "Playing")
    j.step("player closed")

    # The Play key with nothing loaded: the answer comes back once the app has acted on it.
    for method in ("Play", "PlayPause"):
        media.call(method)
        assert media.status() != "Playing", f"{method} with nothing loaded made it {media.status()!r}"
        assert "false" in media.property("CanPlay"), "CanPlay is true with nothing loaded"
        assert not app.has("push button", "Pause"), f"a Pause button appeared after {method}"
        assert sink.peak() < 50, f"sound reached the sink after {method}"
    j.step("Play key with nothing loaded")

    j.click(app.find("push button", SOUND))
    app.find("push button", "Play")
    assert not app.has("push button", "Pause"), "the next sound opened showing Pause"
    j.step("next open starts paused")
    app.quit()
