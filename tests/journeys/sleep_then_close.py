# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""After the sleep timer has faded a sound out and paused it, Play brings it back; closing the
window at once (with "Keep playing when the window closes" on) leaves it playing and heard, as
the media controls say."""
from harness import Journey, MediaControls, NullSink, close_window, run, serve_catalogue, wait_for

SOUND = "Soft Rain"
COUNTDOWN = 12
FADE = 10
TITLE = "The timer has ended!"

with Journey("sleep_then_close") as j:
    arguments = serve_catalogue(j, [SOUND])
    sink = NullSink()
    media = MediaControls()
    settings = j.settings_file(extra={"sleepTimerFadeSeconds": FADE, "sleepTimerEnabled": "true",
                                      "keepPlayingWhenWindowCloses": "true"})
    app = j.launch(settings=settings, arguments=arguments)
    app.find("page tab", "Sounds", timeout=20)
    window = app.window()
    app.focus_window()

    j.click(app.find("page tab", "Timer"))
    j.click(app.find("push button", "Set time"))
    seconds = app.find("combo box", "Seconds")
    j.tab_to(app, "combo box", "Seconds")
    j.key(*["Down"] * COUNTDOWN)
    wait_for(f"the seconds picker to read {COUNTDOWN}", lambda: seconds.description == str(COUNTDOWN))
    j.tab_to(app, "push button", "Select Time")
    j.key("space")
    j.click(app.find("push button", "Play"))
    app.find("push button", "Pause")

    j.click(app.find("page tab", "Sounds"))
    j.click(app.find("push button", SOUND, timeout=20))
    j.click(app.find("push button", "Play"))
    sink.wait_sound()
    wait_for("the sleep timer to pause the sound", lambda: media.status() == "Paused", timeout=COUNTDOWN + 8)
    app.find("label", TITLE, timeout=5)
    j.step("faded out and paused by the sleep timer")

    # Play from the media keys, the end alert still up, and the window closed at once.
    assert media.command("play") == 0, "the media controls' Play failed"
    close_window(window)
    wait_for("the window to go",
             lambda: not run(["xdotool", "search", "--onlyvisible", "--pid", str(app.process.pid)],
                             check=False).split())
    app.assert_running()
    assert media.status() == "Playing", f"the media controls show {media.status()!r}"
    sink.wait_sound(timeout=4)
    for _ in range(3):  # still heard a few seconds on
        sink.wait_sound(timeout=2)
    assert media.status() == "Playing", f"the media controls show {media.status()!r}"
    j.step("played again and closed at once: heard")
