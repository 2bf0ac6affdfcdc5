# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The timer: 3 seconds chosen with the keyboard, the count, the end alert with the desktop
notification; "No" leaves the duration ready and "Yes" runs it again."""
from harness import Journey, NotificationWatch, wait_for

TITLE = "The timer has ended!"

with Journey("timer") as j:
    notes = NotificationWatch(j)
    app = j.launch_onboarded()
    j.click(app.find("page tab", "Timer"))
    j.click(app.find("push button", "Set time"))
    seconds = app.find("combo box", "Seconds")
    j.step("selection panel")

    j.tab_to(app, "combo box", "Seconds")
    j.key("Down", "Down", "Down")
    wait_for("the seconds picker to read 3", lambda: seconds.description == "3")
    j.tab_to(app, "push button", "Select Time")
    j.key("space")
    play = app.find("push button", "Play")
    app.find("push button", "Restart")
    j.step("3 s chosen")

    def run_to_the_end(mark):
        """From a press of Play (console mark before it) to the end alert."""
        for count in ("1", "2", "3"):
            mark = app.wait_line(rf"^{count}$", after=mark, timeout=4)
        app.wait_line("^Done - OnReciveTimer$", after=mark, timeout=4)
        app.find("label", TITLE, timeout=4)
        j.step("end alert")

    note_mark = notes.mark()
    mark = app.console.mark()
    j.click(play)
    app.find("push button", "Pause")
    app.find("label", "1", timeout=3)
    j.step("counting")
    run_to_the_end(mark)
    notes.wait_notify(TITLE + "\u263a\ufe0f", after=note_mark)

    j.click(app.find("push button", "No"))
    app.wait_gone("label", TITLE)
    app.find("push button", "Play")
    app.find("push button", "Restart")
    assert not app.has("push button", "Set time"), "the duration was lost after No"
    j.step("No: duration ready")

    mark = app.console.mark()
    j.click(app.find("push button", "Play"))
    run_to_the_end(mark)
    mark = app.console.mark()
    j.click(app.find("push button", "Yes"))
    app.wait_gone("label", TITLE)
    app.find("push button", "Pause")
    app.wait_line("^1$", after=mark, timeout=3)
    j.step("Yes: running again")
    j.click(app.find("push button", "Restart"))
    app.find("push button", "Set time")
    app.quit()
