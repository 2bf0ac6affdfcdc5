# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Asleep past an alarm. "Keep the computer awake until the alarm" holds logind's sleep inhibitor
naming the alarm's time while it is on. With it off, the computer suspends: logind (python3-dbusmock's
template on the test's system bus) announces the sleep and the app is frozen, as a suspend freezes
it, until after the alarm's time; at the resume the alarm, missed by less than half an hour, still
rings, rising from silence."""
import datetime
import json
import os
import re
import signal
import time

from harness import Journey, NullSink, SinkRecording, close_window, require_env, run, serve_catalogue, wait_for

SOUND = "Soft Rain"
NEXT = re.compile(r"Alarm in [12] min")
AWAKE = "Keep the computer awake until the alarm"


def logind(method, *arguments):
    return run(["gdbus", "call", "--system", "--dest", "org.freedesktop.login1", "--object-path",
                "/org/freedesktop/login1", "--method", method, *arguments])


def inhibitors():
    return logind("org.freedesktop.login1.Manager.ListInhibitors")


def announce_sleep(sleeping):
    logind("org.freedesktop.DBus.Mock.EmitSignal", "org.freedesktop.login1.Manager", "PrepareForSleep", "b",
           f"[<{'true' if sleeping else 'false'}>]")


def level(recording, start, end):
    values = recording.samples(max(0.0, start), end)
    return (sum(v * v for v in values) / len(values)) ** 0.5 if values else 0.0


with Journey("alarm_resume") as j:
    require_env("DBUS_SYSTEM_BUS_ADDRESS")
    arguments = serve_catalogue(j, [SOUND])
    sink = NullSink()
    ring = (datetime.datetime.now() + datetime.timedelta(seconds=85)).replace(second=0, microsecond=0)
    alarm = {"id": "journey", "time": ring.strftime("%H:%M"), "weekdays": [], "sound": "s1", "fadeMinutes": 1,
             "volume": 1.0, "on": True}
    stored = json.dumps([alarm], separators=(",", ":")).replace("\\", "\\\\").replace('"', '\\"')
    app = j.launch(settings=j.settings_file(extra={"alarms": f'"{stored}"'}), arguments=arguments,
                   environment={"QT_LOGGING_RULES": "sonavia.alarms.info=true"})
    app.find("page tab", "Sounds", timeout=20)
    window = app.window()
    app.focus_window()
    j.click(app.find("page tab", "Timer"))
    j.click(app.find("push button", NEXT))

    # The inhibitor comes and goes with the switch, and names the alarm's time as the list shows it.
    j.click(app.find("check box", AWAKE))
    wait_for("the alarm's inhibitor", lambda: "Alarm at" in inhibitors())
    held = inhibitors()
    assert "'sleep'" in held and "'block'" in held, f"not a sleep block: {held}"
    assert re.search(r"Alarm at [^']*" + ring.strftime("%M"), held), f"the inhibitor names another time: {held}"
    j.step("kept awake for the alarm")
    j.click(app.find("check box", AWAKE))
    wait_for("the inhibitor to go", lambda: "Alarm at" not in inhibitors())
    j.key("Escape")
    close_window(window)

    # Asleep past the alarm.
    announce_sleep(True)
    os.kill(app.process.pid, signal.SIGSTOP)
    try:
        wait_for("the alarm's time to pass", lambda: datetime.datetime.now() > ring + datetime.timedelta(seconds=10),
                 timeout=100, interval=0.5)
        assert sink.peak(0.3) < 50, "a frozen app played"
    finally:
        os.kill(app.process.pid, signal.SIGCONT)
    mark = app.console.mark()
    with SinkRecording(sink) as recording:
        announce_sleep(False)
        app.wait_line("Resumed: the alarms look at the clock", after=mark)
        wait_for("the alarm to ring after the resume", lambda: sink.peak(0.1) > 50, timeout=15, interval=0)
        started = recording.seconds() - 0.3
        wait_for("some seconds of the fade", lambda: recording.seconds() >= started + 10, timeout=20)
    levels = [level(recording, started + s - 0.5, started + s + 0.5) for s in (0.5, 5, 10)]
    print("after the resume, level at 0, 5 and 10 s:", ", ".join(f"{v:.0f}" for v in levels))
    assert levels[0] < levels[1] < levels[2], f"the alarm did not rise gently after the resume: {levels}"
    assert app.console.find(r"rings, due", mark), "the alarm did not ring as late"
    app.assert_running()
