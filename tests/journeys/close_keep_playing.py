# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""With "Keep playing when the window closes" on, closing the window while a sound plays leaves
the sound playing and the media controls in place; the media controls' Raise brings the window
back as it was, and their Quit (CanQuit) ends the app with the sound fading out. Ctrl+Q in the
window ends it too, although a close from the window system would only hide it."""
import subprocess

from harness import (Journey, MediaControls, NullSink, SinkRecording, close_window, run, serve_catalogue,
                     wait_for)

SOUND = "Soft Rain"


def root_call(media, method):
    return subprocess.run(["gdbus", "call", "--session", "--dest", media.bus_name(), "--object-path",
                           "/org/mpris/MediaPlayer2", "--method", f"org.mpris.MediaPlayer2.{method}"],
                          capture_output=True, text=True, timeout=10).returncode == 0


def root_property(media, name):
    return run(["gdbus", "call", "--session", "--dest", media.bus_name(), "--object-path",
                "/org/mpris/MediaPlayer2", "--method", "org.freedesktop.DBus.Properties.Get",
                "org.mpris.MediaPlayer2", name])


def visible_windows(app):
    return run(["xdotool", "search", "--onlyvisible", "--pid", str(app.process.pid)], check=False).split()


with Journey("close_keep_playing") as j:
    arguments = serve_catalogue(j, [SOUND])
    sink = NullSink()
    media = MediaControls()
    app = j.launch(settings=j.settings_file(extra={"keepPlayingWhenWindowCloses": "true"}), arguments=arguments)
    app.find("page tab", "Sounds", timeout=20)
    window = app.window()
    app.focus_window()

    j.click(app.find("push button", SOUND, timeout=20))
    j.click(app.find("push button", "Play"))
    app.find("push button", "Pause")
    sink.wait_sound()
    wait_for("the media controls to show the sound playing", lambda: media.status() == "Playing")
    assert "true" in root_property(media, "CanQuit"), "CanQuit is false with the setting on"
    j.step("playing")

    close_window(window)
    wait_for("the window to go", lambda: not visible_windows(app))
    app.assert_running()
    sink.wait_sound()
    assert media.status() == "Playing", f"the media controls show {media.status()!r} after the window closed"

    assert root_call(media, "Raise"), "Raise failed"
    wait_for("the window to come back", lambda: visible_windows(app))
    app.find("push button", "Pause")
    app.find("label", SOUND)
    j.step("raised: the player as it was")

    with SinkRecording(sink) as recording:
        wait_for("the recording to hear the sound", lambda: recording.seconds() > 0.3)
        pid = app.process.pid
        assert root_call(media, "Quit"), "Quit failed"
        app.process.wait(5)
    assert app.process.returncode == 0, f"the app ended with {app.process.returncode}"
    assert not sink.streams_of(pid), "a stream of the ended app is still on the audio server"
    recording.assert_ends_softly(0.25)

    # Ctrl+Q quits from the window whatever closing does: here a close would only hide it.
    app = j.launch(settings=j.settings_file(extra={"keepPlayingWhenWindowCloses": "true"}), arguments=arguments)
    app.find("page tab", "Sounds", timeout=20)
    app.focus_window()
    j.click(app.find("push button", SOUND, timeout=20))
    j.click(app.find("push button", "Play"))
    app.find("push button", "Pause")
    sink.wait_sound()
    with SinkRecording(sink) as recording:
        wait_for("the recording to hear the sound", lambda: recording.seconds() > 0.3)
        pid = app.process.pid
        app.focus_window()
        j.key("ctrl+q")
        app.process.wait(5)
    assert app.process.returncode == 0, f"Ctrl+Q ended the app with {app.process.returncode}"
    assert not sink.streams_of(pid), "a stream of the app ended by Ctrl+Q is still on the audio server"
    recording.assert_ends_softly(0.25)
