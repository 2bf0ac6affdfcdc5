# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Falling asleep: a sound plays, the timer page's sleep switch is turned on and a 15 s countdown
runs with a 10 s fade. The level recorded from the sink falls steadily to silence as the count
ends, no alarm sound follows, the media controls show Paused, the end alert still shows, and the
sleep inhibitor held while the sound played is released."""
import math

from harness import (Journey, MediaControls, NullSink, SinkRecording, SleepInhibitors, serve_catalogue,
                     wait_for)

SOUND = "Soft Rain"
COUNTDOWN = 25
FADE = 10
TITLE = "The timer has ended!"


def level(recording, start, end):
    """The root mean square of the recording between start and end (seconds)."""
    values = recording.samples(max(0.0, start), end)
    return math.sqrt(sum(v * v for v in values) / len(values)) if values else 0.0


with Journey("sleep") as j:
    arguments = serve_catalogue(j, [SOUND])
    sink = NullSink()
    media = MediaControls()
    inhibitors = SleepInhibitors()
    app = j.launch(settings=j.settings_file(extra={"sleepTimerFadeSeconds": FADE}), arguments=arguments)
    app.find("page tab", "Sounds", timeout=20)
    app.window()
    app.focus_window()

    # The countdown first: the sound's player covers the tabs while it is open.
    j.click(app.find("page tab", "Timer"))
    switch = app.find(("check box", "toggle button"), "Sleep timer: fade the sound out")
    assert not switch.checked, "the sleep timer is on before it was asked for"
    j.tab_to(app, ("check box", "toggle button"), "Sleep timer: fade the sound out")
    j.key("space")
    wait_for("the sleep switch to be on", lambda: switch.checked)
    app.find("combo box", "Fade length: 10 s")
    j.click(app.find("push button", "Set time"))
    seconds = app.find("combo box", "Seconds")
    j.tab_to(app, "combo box", "Seconds")
    j.key(*["Down"] * COUNTDOWN)
    wait_for(f"the seconds picker to read {COUNTDOWN}", lambda: seconds.description == str(COUNTDOWN))
    j.tab_to(app, "push button", "Select Time")
    j.key("space")
    play = app.find("push button", "Play")
    j.step("sleep timer on, countdown chosen")
    mark = app.console.mark()
    j.click(play)
    app.find("push button", "Pause")
    app.find("push button", "+1 min")

    with SinkRecording(sink) as recording:
        j.click(app.find("page tab", "Sounds"))
        j.click(app.find("push button", SOUND, timeout=20))
        j.click(app.find("push button", "Play"))
        app.find("push button", "Pause")
        sink.wait_sound()
        wait_for("the media controls to show the sound playing", lambda: media.status() == "Playing")
        wait_for("the sleep inhibitor to be held",
                 lambda: inhibitors.held() == [("sleep", "Playing a sound", "block")])
        j.step("playing, inhibitor held")
        # The count's last second is when silence is due; the recording's clock is read then.
        mark = app.wait_line(rf"^{COUNTDOWN}$", after=mark, timeout=COUNTDOWN + 5)
        silence_due = recording.seconds()
        app.wait_line("^Done - OnReciveTimer$", after=mark, timeout=4)
        wait_for("the media controls to show Paused", lambda: media.status() == "Paused")
        wait_for("the sleep inhibitor to be released", lambda: inhibitors.held() == [], timeout=5)
        j.step("paused at the end")
        end = recording.seconds()
        wait_for("two quiet seconds after the end", lambda: recording.seconds() >= end + 2.0, timeout=6)

    full = level(recording, silence_due - FADE - 2.0, silence_due - FADE - 0.5)
    quarters = [level(recording, silence_due - FADE * (1 - q / 4) - 0.15, silence_due - FADE * (1 - q / 4) + 0.15)
                for q in range(5)]
    # From half a second past the count's end: on a loaded machine the fade's last hundredths
    # were heard up to a few tenths of a second after it (RMS 31-45 from +0.2 s, some 57 dB below
    # full scale); an alarm or the sound coming back lasts far longer and is far louder.
    after = level(recording, silence_due + 0.5, None)
    print("level before the fade:", round(full), "at each quarter of the fade:",
          [round(v / full, 3) if full else None for v in quarters], "after the end:", round(after))
    assert full > 1000, f"the sound was hardly heard before the fade ({full})"
    assert quarters[0] > 0.8 * full, "the fade started early"
    for earlier, later in zip(quarters, quarters[1:]):
        assert later < earlier, f"the level did not fall steadily: {quarters}"
    assert 0.3 * full < quarters[2] < 0.7 * full, f"half-way through the fade the level is {quarters[2] / full}"
    assert quarters[4] < 0.05 * full, f"not silent at the end of the count: {quarters[4] / full}"
    assert after < 30, f"sound after the end (an alarm, or the sound back up): level {after}"
    steady = recording.largest_step(silence_due - FADE - 2.0, silence_due - FADE)
    fading = recording.largest_step(silence_due - FADE, None)
    assert fading <= 1.5 * steady, f"a click in the fade: a step of {fading} against the tone's {steady}"

    # The end alert still shows (over the player, which offers Play again).
    app.find("label", TITLE, timeout=4)
    j.click(app.find("push button", "No"))
    app.wait_gone("label", TITLE)
    app.find("push button", "Play")
