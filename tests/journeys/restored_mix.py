# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A mix of the built-in catalogue, seen and kept: the cards of its sounds turn their add buttons
into remove buttons, a now-playing bar above the tab bar names it, pauses and plays it and opens
its player, where it is saved. After a relaunch the app brings it back paused (the media controls
call it by its name); a tap on its chip plays it, heard on the sink; at the next launch the media
controls' Play alone plays it too, heard at once, not after seconds of silence. A card's remove
button takes its sound out, and with one sound left the bar goes."""
from harness import Journey, MediaControls, NullSink, wait_for

SOUNDS = ["Rain On Roof", "Ocean Waves"]
MIX = "Bedtime"

with Journey("restored_mix") as j:
    sink = NullSink()
    media = MediaControls()
    settings = j.settings_file()
    app = j.launch(settings)
    app.find("page tab", "Sounds", timeout=20)
    app.window()
    app.focus_window()
    for name in SOUNDS:
        j.click(app.find("push button", f"Add {name} to the mix", timeout=20))
    sink.wait_sound()
    for name in SOUNDS:
        app.find("push button", f"Remove {name} from the mix")
    j.click(app.find("push button", "Pause the mix"))
    wait_for("the bar to pause the mix", lambda: media.status() == "Paused")
    j.step("two sounds added: their cards and the now-playing bar show the mix")
    j.click(app.find("push button", "Play the mix"))
    wait_for("the bar to play the mix", lambda: media.status() == "Playing")
    sink.wait_sound()
    j.click(app.find("push button", "Open the mix " + ", ".join(SOUNDS)))
    j.click(app.find("push button", "Save mix"))
    j.type_into(app.find("text", "Name of the mix"), MIX)
    j.key("Return")
    wait_for("the media controls to name the mix", lambda: media.title() == MIX)
    j.step("a mix of the built-in sounds saved")
    app.quit()

    app = j.launch(settings)
    chip = app.find("push button", f"Play mix {MIX}", timeout=20)
    app.window()
    app.focus_window()
    wait_for("the mix back, paused", lambda: media.status() == "Paused" and media.title() == MIX, timeout=10)
    j.step("relaunched: the mix is back, paused")
    j.click(chip)
    wait_for("the media controls to show the mix playing", lambda: media.status() == "Playing", timeout=5)
    sink.wait_sound(timeout=4)
    j.step("its chip plays it")
    app.quit()

    app = j.launch(settings)
    app.find("push button", f"Play mix {MIX}", timeout=20)
    wait_for("the mix back, paused", lambda: media.status() == "Paused" and media.title() == MIX, timeout=10)
    assert media.command("play") == 0, "the media controls' Play failed"
    wait_for("the media controls to show the mix playing", lambda: media.status() == "Playing", timeout=5)
    sink.wait_sound(timeout=4)
    j.step("relaunched again: the media controls' Play plays it")

    app.window()
    app.focus_window()
    # The third launch asks for a review first.
    j.click(app.find("push button", "Not Now", timeout=10))
    app.wait_gone("push button", "Not Now")
    j.click(app.find("push button", f"Remove {SOUNDS[1]} from the mix"))
    app.find("push button", f"Add {SOUNDS[1]} to the mix")
    app.wait_gone("push button", "Pause the mix")
    assert media.title() == SOUNDS[0], f"the media controls call what plays {media.title()!r}"
    j.step("one sound taken out from its card: no bar for a single sound")
