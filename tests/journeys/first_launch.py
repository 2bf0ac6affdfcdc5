# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""First launch: the splash, the name page after about 4 s, a name with a space and an accented
letter, the greeting that uses it; closed and opened again, the name page stays away."""
import time

from harness import Journey

NAME = "Zoë Ann"

with Journey("first_launch") as j:
    settings = j.settings_file(onboarded=False)
    app = j.launch(settings=settings)
    app.window()
    shown = time.monotonic()
    j.step("splash")
    assert not app.has("label", "What is your name?"), "the name page came with the splash"

    app.find("label", "What is your name?", timeout=15)
    waited = time.monotonic() - shown
    j.step("name page")
    # The splash runs 4 s from its first frame, which follows the window's mapping closely.
    assert 3.5 <= waited <= 9.0, f"the name page came {waited:.1f} s after the window, not about 4 s"

    continue_button = app.find("push button", "Continue")
    field = app.find("text", "Your name")
    j.click(field)
    j.type_into(field, NAME)
    j.step("name typed")

    j.click(continue_button)
    app.find("label", NAME, timeout=10)
    app.find("page tab", "Sounds")
    # The name page slides away over the greeting: it leaves the screen within the animation.
    app.wait_gone("label", "What is your name?")
    j.step("greeting with the name")

    app.quit()
    again = j.launch(settings=settings)
    again.find("label", NAME, timeout=15)
    j.step("relaunch: same greeting")
    assert not again.has("label", "What is your name?"), "the name page came back after onboarding"
    assert not again.has("text", "Your name"), "the name field came back after onboarding"
    again.quit()
