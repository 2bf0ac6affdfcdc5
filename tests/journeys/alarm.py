# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Waking: an alarm set for the coming minute with a 1-minute fade rings while the window is
closed. The app stays, the level on the null sink rises from silence to the alarm's volume over
the minute (recorded at each quarter), the silent notification carries Stop and Snooze. Raised
from the media controls, the window's banner offers them too: Snooze silences the alarm and it
rings again, from silence, as the snooze ends (a minute of snooze lasts 2 s here)."""
import datetime
import json
import math
import re
import subprocess
import time

from harness import (Journey, MediaControls, NotificationWatch, NullSink, SinkRecording, close_window, run,
                     serve_catalogue, wait_for)

SOUND = "Soft Rain"
NEXT = re.compile(r"Alarm in [12] min")
SNOOZE_MINUTE_MS = 2000


def level(recording, start, end):
    values = recording.samples(max(0.0, start), end)
    return math.sqrt(sum(v * v for v in values) / len(values)) if values else 0.0


def raise_window(media):
    return subprocess.run(["gdbus", "call", "--session", "--dest", media.bus_name(), "--object-path",
                           "/org/mpris/MediaPlayer2", "--method", "org.mpris.MediaPlayer2.Raise"],
                          capture_output=True, text=True, timeout=10).returncode == 0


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
    app = j.launch(settings=j.settings_file(extra={"alarms": f'"{stored}"'}), arguments=arguments,
                   environment={"SONAVIA_SNOOZE_MINUTE_MS": str(SNOOZE_MINUTE_MS)})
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

    # Woken: the window comes back from the media controls, with Stop and Snooze across its top.
    assert raise_window(MediaControls()), "Raise failed"
    wait_for("the window to come back", lambda: visible_windows(app))
    app.focus_window()
    snooze = app.find("push button", "Snooze 5 min")
    app.find("push button", "Stop")
    j.step("the ringing alarm's banner")
    j.click(snooze)
    snoozed = time.monotonic()
    sink.wait_silence(timeout=5)
    app.wait_gone("push button", "Snooze 5 min")
    j.step("snoozed")
    back = 5 * SNOOZE_MINUTE_MS / 1000
    with SinkRecording(sink) as recording:
        wait_for("the alarm to ring again", lambda: sink.peak(0.1) > 50, timeout=back + 15, interval=0)
        again = recording.seconds()
        assert time.monotonic() - snoozed >= back - 1, "the alarm came back before its snooze ended"
        wait_for("a few seconds of its fade", lambda: recording.seconds() >= again + 6, timeout=15)
    start, later = level(recording, again - 0.2, again + 0.8), level(recording, again + 5, again + 6)
    print(f"after the snooze: {start:.0f} at its return, {later:.0f} 5 s on")
    assert start < later, "the alarm did not rise from silence again after the snooze"
    app.find("push button", "Snooze 5 min")
    j.step("rung again after the snooze")
