# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The whole app with the keyboard alone: Ctrl+1..4 choose the tabs, Tab reaches every control of
each page in reading order, and Space, Enter and Escape press and dismiss them."""
from harness import Journey, desktop_handlers, wait_for

# Each row of the settings list is a list item that presses like a button.
ROW = "list item"
TAB_BAR = [("page tab", name) for name in ("Sounds", "Breath", "Timer", "Settings")]
START = "Let's get started!"


def assert_reaches(j, app, expected):
    """Tab goes through every expected control, in this order, and comes back round."""
    cycle = j.focus_cycle(app)
    missing = [control for control in expected if control not in cycle]
    assert not missing, f"Tab never reaches {missing}; it goes through {cycle}"
    order = [control for control in cycle if control in expected]
    rotated = order[order.index(expected[0]):] + order[:order.index(expected[0])]
    assert rotated == expected, f"Tab goes through {rotated}, not in reading order {expected}"


def choose_tab(j, app, number, name):
    j.key(f"ctrl+{number}")
    item = app.find("page tab", name)
    wait_for(f"the {name} tab to be selected", lambda: item.selected or item.checked)


with Journey("keyboard_only") as j:
    environment, opened = desktop_handlers(j)
    # The third launch asks for a rating: the prompt takes the keyboard first.
    settings = j.settings_file(extra={"runsSinceLastRequestt": 2})
    app = j.launch(settings=settings, environment=environment)
    app.find("label", "Enjoying Sonavia?", timeout=20)
    app.focus_window()
    assert_reaches(j, app, [("push button", "1 star"), ("push button", "5 stars"), ("push button", "Not Now")])
    j.key("Escape")
    app.wait_gone("label", "Enjoying Sonavia?")
    app.find("page tab", "Sounds")
    j.step("rating prompt closed with Escape")

    # Sounds: the cards, then the bar; a card opens its player, Space plays and pauses, Escape closes.
    choose_tab(j, app, 1, "Sounds")
    assert_reaches(j, app, [("push button", "Rain On Roof"), ("push button", "Ocean Waves")] + TAB_BAR)
    j.step("sounds: every control reached")
    j.tab_to(app, "push button", "Rain On Roof")
    j.key("Return")
    app.find("push button", "Play")
    app.wait_gone("page tab", "Sounds")
    j.key("space")
    app.find("push button", "Pause")
    j.step("player: playing from Space")
    j.key("space")
    app.find("push button", "Play")
    assert_reaches(j, app, [("push button", "Close"), ("push button", "Play")])
    j.key("Escape")
    app.find("push button", "Rain On Roof")
    app.find("page tab", "Sounds")
    j.step("player closed with Escape")

    # Breath: chips, start, end.
    choose_tab(j, app, 2, "Breath")
    assert_reaches(j, app, [("radio button", "30 Sec"), ("radio button", "1 Min"), ("radio button", "5 Min"),
                            ("radio button", "10 Min")]
                   + [("radio button", name) for name in ("6-4", "4-7-8", "Box", "Resonant", "Custom")]
                   + [("check box", "Sound cues"), ("push button", START)] + TAB_BAR)
    j.tab_to(app, "radio button", "1 Min")
    j.key("space")
    wait_for("1 Min to be chosen", lambda: app.find("radio button", "1 Min").checked)
    j.tab_to(app, "push button", START)
    j.key("Return")
    app.find("label", "Inhalation")
    j.step("breathing from the keyboard")
    j.tab_to(app, "push button", "End")
    j.key("space")
    app.find("push button", START)
    j.step("breathing ended from the keyboard")

    # Timer: the panel, a pick, Select Time, Restart; Escape closes the panel unchanged.
    choose_tab(j, app, 3, "Timer")
    assert_reaches(j, app, [("push button", "Set time")] + TAB_BAR)
    j.tab_to(app, "push button", "Set time")
    j.key("space")
    app.find("combo box", "Hours")
    assert_reaches(j, app, [("combo box", "Hours"), ("combo box", "Minutes"), ("combo box", "Seconds")])
    j.key("Escape")
    app.wait_gone("combo box", "Seconds")
    app.find("push button", "Set time")
    j.tab_to(app, "push button", "Set time")
    j.key("space")
    minutes = app.find("combo box", "Minutes")
    j.tab_to(app, "combo box", "Minutes")
    j.key("Down")
    wait_for("the minutes picker to read 1", lambda: minutes.description == "1")
    j.tab_to(app, "push button", "Select Time")
    j.key("Return")
    app.find("push button", "Play")
    assert_reaches(j, app, [("push button", "Play"), ("push button", "Restart")] + TAB_BAR)
    j.tab_to(app, "push button", "Play")
    j.key("space")
    app.find("push button", "Pause")
    j.tab_to(app, "push button", "Restart")
    j.key("space")
    app.find("push button", "Set time")
    j.step("timer from the keyboard")

    # Settings: every row; the sheets close with Escape; the review and developer pages open.
    choose_tab(j, app, 4, "Settings")
    rows = [(ROW, name) for name in ("Report a Bug", "Review This App", "Share App", "Our Apps")]
    assert_reaches(j, app, rows + TAB_BAR)
    j.tab_to(app, ROW, "Report a Bug")
    j.key("Return")
    app.find("label", "New Message")
    assert_reaches(j, app, [("push button", "Cancel"), ("push button", "Send"), ("text", "Message")])
    j.key("Escape")
    app.wait_gone("label", "New Message")
    j.step("mail sheet closed with Escape")
    j.tab_to(app, ROW, "Share App")
    j.key("space")
    app.find("push button", "Copy Link")
    assert_reaches(j, app, [("push button", "Close"), ("push button", "Copy Link")])
    j.key("Escape")
    app.wait_gone("push button", "Copy Link")
    j.step("share sheet closed with Escape")
    j.tab_to(app, ROW, "Review This App")
    j.key("Return")
    wait_for("the review page to open in the browser",
             lambda: any(address.endswith("?action=write-review") for address in opened()))
    j.tab_to(app, ROW, "Our Apps")
    j.key("space")
    wait_for("the developer page to open in the browser",
             lambda: any("developer" in address for address in opened()))
    j.step("our apps opened")
    app.quit()
