# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A mix built from the grid: three sounds added with their cards' add buttons play together as
one stream of the app; the mix shows in the first sound's player, where turning the layers down
silences the sink and turning one up brings sound back; the mix is saved by name, the app quits,
and at the next launch the saved mix is renamed from its row above the grid (from the keyboard)
and plays by its new name."""
from harness import Journey, MediaControls, NullSink, serve_catalogue, wait_for

SOUNDS = ["Soft Rain", "Night Wind", "Brown Noise"]
MIX = "Evening"
RENAMED = "Late evening"

with Journey("mixer") as j:
    arguments = serve_catalogue(j, SOUNDS)
    sink = NullSink()
    media = MediaControls()
    settings = j.settings_file()
    app = j.launch(settings, arguments)
    app.find("page tab", "Sounds", timeout=20)
    app.window()
    app.focus_window()

    for name in SOUNDS:
        j.click(app.find("push button", f"Add {name} to the mix", timeout=20))
    sink.wait_sound()
    wait_for("the media controls to name the three sounds",
             lambda: media.status() == "Playing" and media.title() == ", ".join(SOUNDS))
    streams = sink.streams_of(app.process.pid)
    assert len(streams) == 1, f"the mix plays through {len(streams)} streams"
    j.step("three sounds added from the grid, one stream")

    j.click(app.find("push button", SOUNDS[0]))
    app.find("push button", "Pause")
    j.click(app.find("push button", "Add a sound"))
    app.find("dialog", "Add a sound")  # the picker, as a screen reader meets it
    j.key("Escape")
    app.wait_gone("dialog", "Add a sound")
    sliders = [app.find("slider", f"Volume of {name}") for name in SOUNDS]
    j.step("the mix in the first sound's player")

    for slider in sliders:
        j.click(slider)  # the middle: half as loud
        j.key(*["Left"] * 12)
    sink.wait_silence(timeout=25)
    j.step("every layer turned down: silence")
    j.click(sliders[1])
    sink.wait_sound(timeout=25)
    j.step("one layer turned up: sound again")

    j.click(app.find("push button", "Save mix"))
    app.find("dialog", "Save mix")
    j.type_into(app.find("text", "Name of the mix"), "Not kept")
    j.step("saving: the popup's Cancel")
    j.click(app.find("push button", "Cancel"))
    app.wait_gone("text", "Name of the mix")
    assert not app.has("push button", "Play mix Not kept"), "a cancelled save kept the mix"
    j.click(app.find("push button", "Save mix"))
    j.type_into(app.find("text", "Name of the mix"), MIX)
    j.key("Return")
    wait_for("the media controls to name the mix", lambda: media.title() == MIX)
    j.step("saved")
    app.quit()

    app = j.launch(settings, arguments)
    app.find("push button", f"Play mix {MIX}", timeout=20)
    app.window()
    app.focus_window()
    j.tab_to(app, "push button", f"Rename mix {MIX}")
    j.key("Return")
    j.type_into(app.find("text", "New name of the mix"), RENAMED)
    j.step("renaming the mix")
    j.key("Return")
    app.wait_gone("push button", f"Play mix {MIX}")
    j.click(app.find("push button", f"Play mix {RENAMED}"))
    app.find("push button", "Pause")
    sink.wait_sound(timeout=25)
    wait_for("the media controls to play the mix", lambda: media.status() == "Playing" and media.title() == RENAMED)
    j.step("the saved mix plays by its new name after a relaunch")
