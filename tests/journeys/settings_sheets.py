# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Settings: the rating prompt of the third launch and "Not Now"; "Report a Bug" opens the mail
sheet and Cancel closes it unsent; "Share App" opens the share sheet and "Copy Link" puts the
address on the clipboard; "Review This App" opens the store's review page."""
import re
import shutil
import subprocess

from harness import Journey, desktop_handlers, skip, wait_for

# Each row of the settings list is a list item that presses like a button.
ROW = "list item"

with Journey("settings_sheets") as j:
    if shutil.which("xclip") is None:
        skip("xclip is not installed (scripts/deps/journeys.txt)")
    environment, opened = desktop_handlers(j)
    # Two launches counted already: this one is the third, which asks for a rating.
    settings = j.settings_file(extra={"runsSinceLastRequestt": 2})
    app = j.launch(settings=settings, environment=environment)
    app.find("label", "Enjoying Sonavia?", timeout=20)
    for stars in ("1 star", "2 stars", "3 stars", "4 stars", "5 stars"):
        app.find("push button", stars)
    j.step("rating prompt")
    j.click(app.find("push button", "Not Now"))
    app.wait_gone("label", "Enjoying Sonavia?")
    j.step("rating prompt dismissed")

    j.click(app.find("page tab", "Settings"))
    app.find("label", "Settings")

    j.click(app.find(ROW, "Report a Bug"))
    app.find("label", "New Message")
    app.find("push button", "Send")
    j.step("mail sheet")
    j.click(app.find("push button", "Cancel"))
    app.wait_gone("label", "New Message")
    assert opened() == [], f"cancelling still handed {opened()} to the mail client"
    app.find(ROW, "Report a Bug")
    j.step("mail sheet cancelled")

    j.click(app.find(ROW, "Share App"))
    link = app.find("label", re.compile(r"https?://\S+")).name
    j.step("share sheet")

    def clipboard():
        done = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                              text=True, timeout=5)
        return done.stdout.strip()

    j.click(app.find("push button", "Copy Link"))
    wait_for(f"the clipboard to hold {link}", lambda: clipboard() == link)
    j.step("link copied")
    app.wait_gone("push button", "Copy Link")

    j.click(app.find(ROW, "Review This App"))
    wait_for("the review page to open in the browser",
             lambda: any(address.endswith("?action=write-review") for address in opened()))
    j.step("review page opened")
    app.quit()
