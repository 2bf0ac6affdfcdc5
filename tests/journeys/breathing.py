# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Breathing: 30 s, the phase titles change at 6 and 10 s, "End" returns to the start card; a
second exercise runs to "Good job!" and "Done!" brings the start card back."""
import time

from harness import Journey

START = "Let's get started!"

with Journey("breathing") as j:
    app = j.launch_onboarded()
    j.click(app.find("page tab", "Breath"))
    app.find("label", "Take a Breath")
    chip = app.find("radio button", "30 Sec")
    assert chip.checked, "30 Sec is not the chosen length on first display"
    j.step("start card")

    j.click(app.find("push button", START))
    app.find("label", "Inhalation", timeout=3)
    started = time.monotonic()
    app.find("push button", "End")
    j.step("inhalation")
    app.find("label", "Exhalation", timeout=10)
    exhaled = time.monotonic() - started
    assert 5.0 <= exhaled <= 8.0, f"exhalation began at {exhaled:.1f} s, not 6 s"
    j.step("exhalation")
    app.find("label", "Inhalation", timeout=8)
    inhaled = time.monotonic() - started
    assert 9.0 <= inhaled <= 12.5 and 3.0 <= inhaled - exhaled <= 5.5, \
        f"the second inhalation began at {inhaled:.1f} s, not 10 s"
    j.step("inhalation again")

    j.click(app.find("push button", "End"))
    app.find("push button", START)
    app.wait_gone("push button", "End")
    assert app.find("radio button", "30 Sec").checked, "30 Sec is not chosen after End"
    j.step("ended: start card")

    j.click(app.find("push button", START))
    app.find("label", "Inhalation", timeout=3)
    started = time.monotonic()
    app.find("label", "Good job!", timeout=35)
    at = time.monotonic() - started
    assert 28.0 <= at <= 33.0, f"the exercise ended after {at:.1f} s, not 30 s"
    done = app.find("push button", "Done!")
    assert not app.has("push button", "End"), "End still shows on the end screen"
    j.step("good job")
    j.click(done)
    app.find("push button", START)
    app.wait_gone("label", "Good job!")
    j.step("done: start card")
    app.quit()
