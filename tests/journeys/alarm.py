# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Waking: an alarm set for the coming minute with a 1-minute fade rings while the window is
closed. The app stays, the level on the null sink rises from silence to the alarm's volume over
the minute (recorded at each quarter), the silent notification carries Stop and Snooze, and
Snooze silences it and rings it again (the
unit tests follow that on the manual clock)."""
import datetime
import json
import math
import re

from harness import (Journey, NotificationWatch, NullSink, SinkRecording, close_window, run, serve_catalogue,
                     wait_for)

SOUND = "Soft Rain"
NEXT = re.compile(r"Alarm in [12] min")


def level(recording, start, end):
    values = recording.samples(max(0.0, start), end)
    return math.sqrt(sum(v * v for v in values) / len(values)) if values else 0.0


def visible_windows(app):
    return run(["xdotool", "search", "--onlyvisible", "--pid", str(app.process.pid)], check=False).split()


with Journey("alarm") as j:
    arguments = serve_catalogue(j, [SOUND])
    sink = NullSink()
    notes = NotificationWatch(j)
    # The next whole minute at least 25 s away: the journey waits no longer than it must.
    ring = (datetime.datetime.now() + datetime.timedelta(seconds=85)).replace(second=0, microsecond=0)
    alarm = {"id": "journey", "time": ring.strftime("%H:%M"), "weekdays": [], "sound": "s1", "fadeMinutes": 1,
             "volume": 1.0, "on": True}
    stored = json.dumps([alarm], separators=(",", ":")).replace("\\", "\\\\").replace('"', '\\"')
    app = j.launch(settings=j.settings_file(extra={"alarms": f'"{stored}"'}), arguments=arguments)
    app.find("page tab", "Sounds", timeout=20)
    window = app.window()
    app.focus_window()

    j.click(app.find("page tab", "Timer"))
    app.find("push button", NEXT)
    j.step("the timer tab with the next alarm")
    j.click(app.find("push button", NEXT))
    app.find("push button", "Add alarm")
    j.step("the list of alarms")
    j.key("Escape")
    app.wait_gone("push button", "Add alarm")

    close_window(window)
    wait_for("the window to go", lambda: not visible_windows(app))
    app.assert_running()

    seconds_left = (ring - datetime.datetime.now()).total_seconds()
    with SinkRecording(sink) as recording:
        mark = notes.mark()
        wait_for("the alarm to ring", lambda: sink.peak(0.1) > 50, timeout=seconds_left + 15, interval=0)
        notes.wait_notify("Snooze 5 min", after=mark, timeout=10)
        started = recording.seconds() - 0.3
        wait_for("the fade to end", lambda: recording.seconds() >= started + 62, timeout=75)
    quarters = [level(recording, started + q * 15 - 0.5, started + q * 15 + 0.5) for q in range(5)]
    top = max(quarters[4], 1.0)
    print("fade-in level at each quarter (RMS, share of the end):",
          ", ".join(f"{q * 25}%: {value:.0f} ({value / top:.2f})" for q, value in enumerate(quarters)))
    assert quarters[0] < 0.1 * top, f"the alarm did not start from silence: {quarters}"
    assert all(a < b for a, b in zip(quarters, quarters[1:])), f"the level did not rise steadily: {quarters}"
    assert notes.log.find("Stop", mark) and notes.log.find("Snooze 10 min", mark), "Stop or Snooze missing"
    assert notes.log.find('"suppress-sound"', mark), "the alarm's notification is not silent"

