# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a layer's options do, told on its row: a mix whose first sound drifts, comes and goes and
sits left (the longest sentence a row tells) is restored at launch and opened in the player. The
row's text wraps in its narrow column, and the options button carries the whole sentence, as its
accessible description and as a tooltip when the keyboard reaches it. Run in English, German and
Arabic (right to left), where the sentence is longer or reads the other way; the screenshots are
for a person to see that nothing runs over the slider."""
import json

from harness import Journey, serve_catalogue, tr, wait_for

SOUNDS = ["Tone A", "Tone B"]
LIVING = {"drift": {"low": 0.4, "high": 1, "pace": "slow"},
          "nowAndThen": {"heardMin": 10, "heardMax": 120, "restMin": 60, "restMax": 600},
          "pan": -0.6}


def told(text, *values):
    text = tr("Mixer", text)
    for number, value in enumerate(values, start=1):
        text = text.replace(f"%{number}", str(value))
    return text


EXPECTED = ". ".join([
    told("Drifts between %1 and %2 percent", 40, 100),
    told("Comes and goes: heard %1 to %2, rests %3 to %4", told("%1 s", 10), told("%1 min", 2),
         told("%1 s", 60), told("%1 min", 10)),
    told("Placed %1 percent left", 60)])
STEADY = tr("Mixer", "Steady, in the middle")


def ini_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


with Journey("layer_descriptions") as j:
    arguments = serve_catalogue(j, SOUNDS)
    last = {"name": "", "layers": [dict(id="s1", name=SOUNDS[0], volume=1, **LIVING),
                                   dict(id="s2", name=SOUNDS[1], volume=1)]}
    settings = j.settings_file(extra={"lastMix": ini_string(json.dumps(last, separators=(",", ":")))})
    app = j.launch(settings, arguments)
    app.find("page tab", tr("ViewDataModel", "Sounds"), timeout=20)
    app.window()
    app.focus_window()
    j.click(app.find("push button", SOUNDS[0], timeout=20))
    living = tr("MixLayerRow", "Options of %1").replace("%1", SOUNDS[0])
    steady = tr("MixLayerRow", "Options of %1").replace("%1", SOUNDS[1])
    wait_for("the restored row to tell its options", lambda: app.find("push button", living).description == EXPECTED)
    assert app.find("push button", steady).description == STEADY
    print(f"the row tells: {EXPECTED}")
    j.step("the living layer's row, its sentence wrapped")

    j.tab_to(app, "push button", living)
    app.find("tool tip", EXPECTED)
    j.step("the whole sentence in the options button's tooltip")
