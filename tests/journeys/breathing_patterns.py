# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Breathing patterns: one cycle of 4-7-8 shows Inhalation, Hold and Exhalation at 0, 4 and
11 s and the next Inhalation at 19 s; a screen reader hears each phase (its status item's name
changes over AT-SPI, and a notification of that name appears, which Orca reads aloud); with
the cues off nothing reaches the sound server, with them on each phase change is heard on the
null sink."""
import time

from harness import Journey, LineLog, NullSink, SinkRecording, wait_for

START = "Let's get started!"
PHASES = [("Inhalation", 0.0), ("Hold", 4.0), ("Exhalation", 11.0), ("Inhalation", 19.0)]
# The status item's name at each of those phase changes.
ANNOUNCED = ["Inhalation, 4 seconds", "Hold, 7 seconds", "Exhalation, 8 seconds", "Inhalation, 4 seconds"]

# Listens on the accessibility bus as a screen reader does: prints each new name of a status bar
# ("status: NAME") and each notification that appears ("notification: NAME"), which is what Orca
# reads aloud away from the focus.
LISTENER = """
import pyatspi, sys
def changed(event):
    try:
        if event.source.getRoleName() == "status bar" and event.source.name:
            print("status: " + event.source.name, flush=True)
    except Exception:
        pass
def shown(event):
    try:
        if event.detail1 and event.source.getRoleName() == "notification" and event.source.name:
            print("notification: " + event.source.name, flush=True)
    except Exception:
        pass
pyatspi.Registry.registerEventListener(changed, "object:property-change:accessible-name")
pyatspi.Registry.registerEventListener(shown, "object:state-changed:showing")
print("listening", flush=True)
pyatspi.Registry.start()
"""


def heard_as(heard, kind, after):
    """The names heard of one kind (status, notification) since a mark, in order."""
    prefix = kind + ": "
    return [line[len(prefix):] for line in heard.lines[after:] if line.startswith(prefix)]


def follow_one_cycle(app, j, what):
    """Waits for each phase title in order and returns when each appeared (s after the first)."""
    app.find("label", "Inhalation", timeout=3)
    started = time.monotonic()
    times = []
    for index, (title, due) in enumerate(PHASES):
        if index:
            app.wait_gone("label", PHASES[index - 1][0], timeout=due - PHASES[index - 1][1] + 2)
            app.find("label", title, timeout=2)
        at = time.monotonic() - started
        times.append(at)
        assert abs(at - due) <= 1.5, f"{what}: {title} came at {at:.1f} s, not {due:.0f} s"
        if index < 3:
            j.step(f"{what}: {title.lower()}")
    return times


with Journey("breathing_patterns") as j:
    sink = NullSink()
    listener = j.background(["/usr/bin/python3", "-c", LISTENER])
    heard = LineLog(listener.stdout)
    wait_for("the screen reader stand-in to listen", lambda: heard.find("^listening$") is not None)

    settings = j.settings_file()
    app = j.launch(settings)
    app.find("page tab", "Sounds", timeout=20)
    app.window()
    app.focus_window()
    j.click(app.find("page tab", "Breath"))
    app.find("label", "Take a Breath")
    j.click(app.find("radio button", "4-7-8"))
    wait_for("4-7-8 to be chosen", lambda: app.find("radio button", "4-7-8").checked)
    cues = app.find("check box", "Sound cues")
    assert not cues.checked, "the cues are on before anyone switched them on"
    j.step("4-7-8 chosen, cues off")

    # Cues off: the phases in order at their times, announced, and not a sound.
    mark = heard.mark()
    with SinkRecording(sink) as silent:
        j.click(app.find("push button", START))
        follow_one_cycle(app, j, "cues off")
    loudest = max((abs(v) for v in silent.samples()), default=0)
    assert loudest < 50, f"with the cues off the sink heard a peak of {loudest}"
    for kind in ("status", "notification"):
        wait_for(f"the four phases to be announced ({kind})", lambda kind=kind: len(heard_as(heard, kind, mark)) >= 4, timeout=3)
        announced = heard_as(heard, kind, mark)[:4]
        assert announced == ANNOUNCED, f"announced as {kind}: {announced}, not {ANNOUNCED}"
    j.click(app.find("push button", "End"))
    app.find("push button", START)

    # Cues on: remembered by the switch, and each phase change is heard.
    j.click(app.find("check box", "Sound cues"))
    wait_for("the cues to be on", lambda: app.find("check box", "Sound cues").checked)
    with SinkRecording(sink) as cued:
        wait_for("the recording to run", lambda: cued.seconds() > 0.2)
        j.click(app.find("push button", START))
        clicked = cued.seconds()
        app.find("label", "Inhalation", timeout=3)
        app.find("label", "Exhalation", timeout=14)
        j.step("cues on: exhalation")
        wait_for("the exhalation's cue to be recorded", lambda: cued.seconds() > clicked + 13.5, timeout=5)

    def loudest(start, end):
        return max((abs(v) for v in cued.samples(clicked + start, clicked + end)), default=0)

    # A cue at each phase change (0, 4 and 11 s; the click reaches the app a moment after it is
    # sent), and quiet in between: the cues are short sounds, not a tone left playing.
    for title, due in PHASES[:3]:
        assert loudest(due - 0.5, due + 1.5) > 500, f"no cue heard when {title} began at {due:.0f} s"
    assert loudest(6.0, 10.5) < 50, "sound between the cues of the hold and the exhalation"
    j.click(app.find("push button", "End"))
    app.find("push button", START)
    sink.wait_silence(timeout=5)
    app.quit()

    # The choices are kept for the next launch.
    with open(settings) as kept:
        text = kept.read()
    assert "BreathPattern=4-7-8" in text and "BreathCues=true" in text, f"not remembered:\n{text}"
