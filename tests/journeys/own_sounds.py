# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A person's own sound files: one WAV added through the file chooser (its path typed, as the
chooser allows), a FLAC and an Ogg Vorbis file handed to the running app by `sonavia --add`;
their cards show under "Your sounds"; one joins a catalogue sound in a mix from its card, another
from the player's "Add a sound", and the mix is saved; after a relaunch the saved mix plays them;
a file moved away shows as missing."""
import os
import re
import subprocess

from harness import Journey, MediaControls, NullSink, run, serve_catalogue, wait_for

CATALOGUE = ["Soft Rain"]
MIX = "Home mix"

with Journey("own_sounds") as j:
    arguments = serve_catalogue(j, CATALOGUE)
    sink = NullSink()
    media = MediaControls()
    # Folders of the journey's own: the watched folder and the covers stay out of the machine's.
    environment = {"XDG_DATA_HOME": os.path.join(j.work, "data"),
                   "XDG_CACHE_HOME": os.path.join(j.work, "cache")}
    recordings = os.path.join(j.work, "recordings")
    os.makedirs(recordings)
    tone = os.path.join(j.work, "tone.wav")
    run(["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", tone, "synth", "3", "sine", "220", "vol", "0.5"],
        timeout=60)
    fan = os.path.join(recordings, "Kitchen fan.wav")
    rain = os.path.join(recordings, "Rain at home.flac")
    field = os.path.join(recordings, "Field recording.ogg")
    run(["sox", tone, fan, "pitch", "200"], timeout=60)
    run(["flac", "-s", "-f", "-o", rain, tone], timeout=60)
    run(["oggenc", "-Q", "-o", field, tone], timeout=60)

    settings = j.settings_file()
    app = j.launch(settings, arguments, environment)
    app.find("page tab", "Sounds", timeout=20)
    app.window()
    app.focus_window()
    app.find("label", "Your sounds", timeout=20)
    j.step("the sounds tab with its own section")

    j.click(app.find("push button", "Add your own sounds"))
    app.find("push button", "Open", timeout=20)
    j.step("the file chooser")
    # The chooser's path field (Ctrl+L) takes a whole path and opens the file.
    j.key("ctrl+l")
    j.type(fan)
    j.key("Return")
    app.find("push button", "Kitchen fan", timeout=20)
    j.step("a WAV added through the chooser")

    launch = [j.binary, "--settings", settings, "--add", rain, field]
    second = subprocess.run(launch, env={**os.environ, **environment}, capture_output=True, timeout=30)
    assert second.returncode == 0, f"--add to the running app ended {second.returncode}: {second.stderr!r}"
    app.find("push button", "Rain at home", timeout=20)
    app.find("push button", "Field recording", timeout=20)
    j.step("a FLAC and an Ogg Vorbis file added by --add")

    j.click(app.find("push button", f"Add {CATALOGUE[0]} to the mix"))
    sink.wait_sound(timeout=25)
    j.click(app.find("push button", "Add Rain at home to the mix"))
    wait_for("the media controls to name both sounds",
             lambda: media.status() == "Playing" and media.title() == f"{CATALOGUE[0]}, Rain at home", timeout=20)
    j.step("an own sound mixed with a catalogue sound")

    j.click(app.find("push button", CATALOGUE[0]))
    app.find("slider", "Volume of Rain at home", timeout=20)
    # "Add a sound" offers the own sounds too, before the catalogue's.
    j.click(app.find("push button", "Add a sound"))
    picker = app.find("dialog", "Add a sound")
    j.click(app.find("push button", "Field recording", within=picker))
    app.wait_gone("dialog", "Add a sound")
    app.find("slider", "Volume of Field recording", timeout=20)
    j.step("an own sound added from the player's list")
    j.click(app.find("push button", "Save mix"))
    j.type_into(app.find("text", "Name of the mix"), MIX)
    j.key("Return")
    wait_for("the media controls to name the mix", lambda: media.title() == MIX)
    j.step("the mix saved")
    app.quit()

    app = j.launch(settings, arguments, environment)
    j.click(app.find("push button", f"Play mix {MIX}", timeout=20))
    app.find("slider", "Volume of Rain at home", timeout=20)
    app.find("slider", f"Volume of {CATALOGUE[0]}", timeout=20)
    sink.wait_sound(timeout=25)
    wait_for("the media controls to play the mix", lambda: media.status() == "Playing" and media.title() == MIX)
    j.step("after a relaunch the saved mix plays both kinds of sound")
    j.click(app.find("push button", "Close"))
    app.find("push button", "Field recording", timeout=20)

    os.rename(field, field + ".moved")
    app.find("push button", "Field recording, missing", timeout=20)
    j.step("a file moved away shows as missing")

    # An alarm can wake to an own sound: the editor's list of sounds starts with them.
    j.click(app.find("page tab", "Timer"))
    j.click(app.find("push button", "Alarms"))
    j.click(app.find("push button", "Add alarm"))
    app.find("combo box", re.compile(r"Sound: (Kitchen fan|Rain at home|Field recording.*)"))
    j.step("the alarm editor offers the own sounds first")
