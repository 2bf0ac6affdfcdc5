# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A mix shared as a link: saved in one profile, its link copied to the clipboard, then opened
in a fresh profile by launching the app with the link, as a click in a chat or xdg-open does.
The mix is shown and saved only when asked, then plays on the sink. Opened a second time (handed
to the running app over the bus), its name is taken: Keep both saves it under a new name."""
import subprocess

from harness import Journey, MediaControls, NullSink, serve_catalogue, wait_for

SOUNDS = ["Soft Rain", "Night Wind"]
MIX = "Evening"

with Journey("shared_mix") as j:
    arguments = serve_catalogue(j, SOUNDS)
    sink = NullSink()
    media = MediaControls()
    app = j.launch(j.settings_file(), arguments)
    app.find("page tab", "Sounds", timeout=20)
    app.window()
    app.focus_window()
    for name in SOUNDS:
        j.click(app.find("push button", f"Add {name} to the mix", timeout=20))
    j.click(app.find("push button", SOUNDS[0]))
    j.click(app.find("push button", "Save mix"))
    j.type_into(app.find("text", "Name of the mix"), MIX)
    j.key("Return")
    wait_for("the media controls to name the mix", lambda: media.title() == MIX)
    j.click(app.find("push button", "Close"))  # back to the grid, where the saved mixes are
    app.wait_gone("push button", "Save mix")
    j.tab_to(app, "push button", "Copy link")
    j.key("Return")
    app.find("label", "Link copied.")

    def clipboard():
        return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True,
                              timeout=5).stdout.strip()

    wait_for("the link on the clipboard", lambda: clipboard().startswith("sonavia:mix?v=1&d="))
    link = clipboard()
    j.step("the saved mix's link copied")
    app.quit()
    sink.wait_silence(timeout=25)

    fresh = j.settings_file()
    app = j.launch(fresh, arguments + [link])
    dialog = app.find("dialog", "A shared mix", timeout=20)
    app.window()
    app.focus_window()
    app.find("label", f"{MIX}. Sounds: {', '.join(SOUNDS)}", within=dialog)
    assert not app.has("push button", f"Play mix {MIX}"), "the mix was saved before anyone asked"
    j.step("the link opened in a fresh profile: the mix shown, not yet saved")
    j.click(app.find("push button", "Save"))
    app.wait_gone("dialog", "A shared mix")
    j.click(app.find("push button", f"Play mix {MIX}"))
    app.find("push button", "Pause")
    sink.wait_sound(timeout=25)
    wait_for("the media controls to play the mix", lambda: media.status() == "Playing" and media.title() == MIX)
    j.step("saved and playing")

    # A second launch with the same preferences hands the link to the running app.
    second = subprocess.run([j.binary, "--settings", fresh] + arguments + [link], timeout=20)
    assert second.returncode == 0, f"the second launch ended with {second.returncode}"
    app.find("dialog", "A shared mix", timeout=10)
    app.find("label", f"{MIX}. Sounds: {', '.join(SOUNDS)}. A saved mix already has this name.", timeout=5)
    j.step("opened again: the name is taken")
    j.tab_to(app, "push button", "Keep both")  # the popup holds the keyboard
    j.key("Return")
    app.wait_gone("dialog", "A shared mix")
    j.click(app.find("push button", "Close"))  # the player, over the saved mixes
    app.find("push button", f"Play mix {MIX} (2)")
    assert app.has("push button", f"Play mix {MIX}")
    j.step("kept both")
