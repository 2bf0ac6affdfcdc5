# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""From the sounds tab at its first scroll position (cards lie under the floating tab bar), a
click on each tab shows its page with the bar in place, and never opens the sound under the bar.
Run in another language (LANGUAGE=de), every page speaks it: no accessible name of the app's is
left in English; right to left (LANGUAGE=ar), the tab bar reads from the right."""
from harness import Journey, MediaControls, tr, wait_for

TABS = ("Sounds", "Breath", "Timer", "Settings")
# What each page shows first, as a screen reader finds it.
PAGE_MARKS = {
    "Sounds": ("label", tr("HomeView", "All")),
    "Breath": ("label", tr("BreathingView", "Take a Breath")),
    "Timer": ("push button", tr("TimerController", "Set time")),
    "Settings": ("label", tr("SettingsView", "Settings")),
}
PLAYER_NOTE = tr("PlayerView", "You can listen this sound in the background.")
RIGHT_TO_LEFT = tr("QGuiApplication", "QT_LAYOUT_DIRECTION") == "RTL"


def tab(name):
    return tr("ViewDataModel", name)


with Journey("tab_tour") as j:
    media = MediaControls()
    app = j.launch_onboarded()

    def assert_on(page):
        app.find(*PAGE_MARKS[page])
        item = app.find("page tab", tab(page))
        wait_for(f"the {page} tab to be marked selected", lambda: item.selected or item.checked)
        for other in TABS:
            assert app.has("page tab", tab(other)), f"the tab bar lost {other!r} on the {page} page"
        assert not app.has("label", PLAYER_NOTE), f"a sound's player opened behind the {page} page"
        assert media.title() == "", f"the media controls show {media.title()!r}: a sound was opened"
        assert media.status() != "Playing", "something plays"
        assert app.console.count(r"^(true|false)$") == 0, "the player reported a play state change"
        english = tr.left_in_english(c.name for c in app.controls())
        assert not english, f"the {page} page still says {english} in English"

    app.find("push button", "Rain On Roof")
    assert_on("Sounds")
    xs = [app.find("page tab", tab(name)).centre()[0] for name in TABS]
    reading = sorted(xs, reverse=RIGHT_TO_LEFT)
    assert xs == reading, f"the tabs stand at {xs}, not in reading order"
    j.step("sounds tab at its first scroll position")
    for page in TABS[1:]:
        j.click(app.find("page tab", tab(page)))
        assert_on(page)
        j.step(f"{page} page")
        j.click(app.find("page tab", tab("Sounds")))
        assert_on("Sounds")
        app.find("push button", "Rain On Roof")
        j.step(f"back from {page}")
    app.quit()
