# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""From the sounds tab at its first scroll position (cards lie under the floating tab bar), a
click on each tab shows its page with the bar in place, and never opens the sound under the bar."""
from harness import Journey, MediaControls, wait_for

TABS = ("Sounds", "Breath", "Timer", "Settings")
# What each page shows first, as a screen reader finds it.
PAGE_MARKS = {
    "Sounds": ("label", "All"),
    "Breath": ("label", "Take a Breath"),
    "Timer": ("push button", "Set time"),
    "Settings": ("label", "Settings"),
}
PLAYER_NOTE = "You can listen this sound in the background."

with Journey("tab_tour") as j:
    media = MediaControls()
    app = j.launch_onboarded()

    def assert_on(tab):
        app.find(*PAGE_MARKS[tab])
        item = app.find("page tab", tab)
        wait_for(f"the {tab} tab to be marked selected", lambda: item.selected or item.checked)
        for other in TABS:
            assert app.has("page tab", other), f"the tab bar lost {other!r} on the {tab} page"
        assert not app.has("label", PLAYER_NOTE), f"a sound's player opened behind the {tab} page"
        assert media.title() == "", f"the media controls show {media.title()!r}: a sound was opened"
        assert media.status() != "Playing", "something plays"
        assert app.console.count(r"^(true|false)$") == 0, "the player reported a play state change"

    app.find("push button", "Rain On Roof")
    assert_on("Sounds")
    j.step("sounds tab at its first scroll position")
    for tab in TABS[1:]:
        j.click(app.find("page tab", tab))
        assert_on(tab)
        j.step(f"{tab} page")
        j.click(app.find("page tab", "Sounds"))
        assert_on("Sounds")
        app.find("push button", "Rain On Roof")
        j.step(f"back from {tab}")
    app.quit()
