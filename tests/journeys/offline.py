# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Playing with no network: a mix is played and saved while the catalogue and sound servers run;
both servers stop and the app is quit and started again. The grid still shows every sound, the
saved mix plays and is heard, and a sound never played is dimmed, described as unavailable and
says it needs the network when tapped. The servers come back with a sound added meanwhile: it
appears without a relaunch, and the dimmed sound can be played again."""
from harness import Journey, NullSink, PrivateServers, require_env, serve_catalogue, wait_for

SOUNDS = ["Soft Rain", "Night Wind", "Far Thunder"]
ADDED = "Sea Breeze"
MIX = "Night"


with Journey("offline") as j:
    require_env("SONAVIA_TEST_COUCHDB_URL")
    servers = PrivateServers(j.output)
    try:
        servers.start()
        arguments = serve_catalogue(j, SOUNDS)
        sink = NullSink()
        settings = j.settings_file()
        app = j.launch(settings, arguments)
        app.find("page tab", "Sounds", timeout=20)
        app.window()
        app.focus_window()
        for name in SOUNDS[:2]:
            j.click(app.find("push button", f"Add {name} to the mix", timeout=20))
        sink.wait_sound()
        j.click(app.find("push button", SOUNDS[0]))
        app.find("push button", "Pause")
        j.click(app.find("push button", "Save mix"))
        j.type_into(app.find("text", "Name of the mix"), MIX)
        j.key("Return")
        app.wait_gone("text", "Name of the mix")
        j.step("a mix of two sounds played and saved, servers up")
        app.quit()

        servers.stop()
        app = j.launch(settings, arguments)
        app.find("push button", f"Play mix {MIX}", timeout=20)
        for name in SOUNDS:
            app.find("push button", name)
        app.window()
        app.focus_window()
        j.step("relaunched with no servers: the grid from the kept catalogue")

        wait_for("the unkept sound to be described as unavailable",
                 lambda: app.find("push button", SOUNDS[2]).description == "Unavailable offline", timeout=20)
        assert app.find("push button", SOUNDS[0]).description == "Available offline"
        # From the keyboard: with the restored mix's bar and the own sounds above the grid, the
        # card may lie under the floating bars, where a click would land on them.
        j.tab_to(app, "push button", SOUNDS[2])
        j.key("space")
        app.find("alert", f"{SOUNDS[2]} needs the network. It plays again once you are back online.")
        assert not app.has("push button", "Close"), "a sound that cannot play opened the player"
        j.step("an unkept sound, tapped offline, says it needs the network")
        sink.wait_silence()

        j.click(app.find("push button", f"Play mix {MIX}"))
        app.find("push button", "Pause")
        sink.wait_sound(timeout=25)
        j.step("the saved mix plays from the kept sounds with no servers")
        j.click(app.find("push button", "Close"))
        sink.wait_silence()

        servers.start()
        serve_catalogue(j, SOUNDS + [ADDED])
        app.find("push button", ADDED, timeout=40)
        wait_for("the sound that needed the network to be available again",
                 lambda: app.find("push button", SOUNDS[2]).description != "Unavailable offline", timeout=20)
        j.step("servers back: the sound added meanwhile appears without a relaunch")
        # The cards were made again around the one added (in the order the server gives): Tab
        # still goes through every card in the order they show, row by row, and on out of the
        # grid, never round a few of them.
        shown = sorted(SOUNDS + [ADDED], key=lambda name: app.find("push button", name).extents()[1::-1])
        cycle = j.focus_cycle(app)
        cards = [name for role, name in cycle if role == "push button" and name in shown]
        assert cards == shown, f"Tab went through the cards as {cards}, shown as {shown}: {cycle}"
        assert ("page tab", "Sounds") in cycle, f"Tab never left the grid: {cycle}"
        j.tab_to(app, "push button", SOUNDS[2])
        j.key("space")
        j.click(app.find("push button", "Play"))
        sink.wait_sound(timeout=25)
        j.step("the sound that needed the network plays")
        app.quit()
    finally:
        servers.stop()
