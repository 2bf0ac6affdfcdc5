# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Mixes brought to a new computer: a fresh profile, with no saved mix and so no row of saved
mixes on the sounds tab, imports a file of two mixes from Settings ("Import mixes", its path typed
in the file chooser). Both are shown and saved when asked; they then appear on the sounds tab, one
plays, and Settings offers "Export all mixes"."""
import json
import os

from harness import Journey, NullSink, serve_catalogue

SOUNDS = ["Soft Rain", "Night Wind"]

with Journey("import_mixes") as j:
    arguments = serve_catalogue(j, SOUNDS)
    sink = NullSink()
    kept = os.path.join(j.work, "my mixes.sonaviamix")
    with open(kept, "w", encoding="utf-8") as file:
        json.dump({"format": "sonavia-mix", "version": 1, "mixes": [
            {"name": "Evening", "layers": [{"id": "s1", "name": SOUNDS[0], "volume": 0.8},
                                           {"id": "s2", "name": SOUNDS[1], "volume": 0.5}]},
            {"name": "Night", "layers": [{"id": "s2", "name": SOUNDS[1], "volume": 1}]}]}, file)

    app = j.launch(j.settings_file(), arguments)
    app.find("page tab", "Sounds", timeout=20)
    app.window()
    app.focus_window()
    app.find("push button", f"Add {SOUNDS[0]} to the mix", timeout=20)
    assert not app.has("push button", "Import"), "the sounds tab offers Import with no saved mix"
    j.click(app.find("page tab", "Settings"))
    importer = app.find("push button", "Import mixes")
    assert not app.has("push button", "Export all mixes"), "Export all offered with nothing to export"
    j.step("a fresh profile: Settings offers Import mixes")

    j.click(importer)
    app.find("push button", "Open", timeout=20)
    # The chooser's path field (Ctrl+L) takes a whole path and opens the file.
    j.key("ctrl+l")
    j.type(kept)
    j.key("Return")
    dialog = app.find("dialog", "Mixes to import: 2", timeout=20)
    app.find("label", f"Evening. Sounds: {SOUNDS[0]}, {SOUNDS[1]}", within=dialog)
    app.find("label", f"Night. Sounds: {SOUNDS[1]}", within=dialog)
    j.step("the file's two mixes shown, not yet saved")
    j.click(app.find("push button", "Save", within=dialog))
    app.wait_gone("dialog", "Mixes to import: 2")
    app.find("push button", "Export all mixes")
    j.step("saved: Settings now offers Export all mixes")

    j.click(app.find("page tab", "Sounds"))
    app.find("push button", "Play mix Night")
    j.click(app.find("push button", "Play mix Evening"))
    app.find("push button", "Pause", timeout=10)
    sink.wait_sound(timeout=25)
    j.step("the imported mixes on the sounds tab, one playing")
