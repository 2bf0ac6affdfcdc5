# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Keep offline: a sound is kept from its card while the servers run and its card shows the mark;
the servers stop and the app is quit and started again: the kept sound plays and is heard. A sound
asked to be kept while the servers are down shows its download waiting on the card and in the
player, and completes once they are back. Letting a sound go gives its button back."""
from harness import Journey, NullSink, PrivateServers, require_env, serve_catalogue, wait_for

SOUNDS = ["Soft Rain", "Night Wind", "Far Thunder"]


def described(app, name, text):
    return app.find("push button", name).description == text


with Journey("keep_offline") as j:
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
        j.click(app.find("push button", f"Keep {SOUNDS[0]} offline", timeout=20))
        kept = app.find("push button", f"Remove offline copy of {SOUNDS[0]}", timeout=20)
        wait_for("the kept sound to be whole",
                 lambda: described(app, f"Remove offline copy of {SOUNDS[0]}", "Available offline"), timeout=20)
        wait_for("the card to say the sound is available offline",
                 lambda: described(app, SOUNDS[0], "Available offline"), timeout=20)
        j.step("a sound kept offline from its card: the button is filled and the cover has the mark")
        app.quit()

        servers.stop()
        app = j.launch(settings, arguments)
        app.find("push button", SOUNDS[0], timeout=20)
        app.window()
        app.focus_window()
        wait_for("the kept sound to stay available with no servers",
                 lambda: described(app, SOUNDS[0], "Available offline"), timeout=20)
        wait_for("an unkept sound to be unavailable",
                 lambda: described(app, SOUNDS[1], "Unavailable offline"), timeout=20)
        j.step("relaunched with no servers: the kept sound is available, the others are dimmed")

        # From the keyboard, to its own "Keep offline" button: the download waits for the servers.
        j.tab_to(app, "push button", f"Keep {SOUNDS[2]} offline")
        j.key("space")
        waiting = app.find("push button", f"Remove offline copy of {SOUNDS[2]}", timeout=10)
        wait_for("the card to show the download waiting",
                 lambda: described(app, f"Remove offline copy of {SOUNDS[2]}", "Downloading for offline use: 0%"))
        j.step("a sound kept with no servers: its download waits, shown on the card")

        j.tab_to(app, "push button", SOUNDS[0])
        j.key("space")
        j.click(app.find("push button", "Play"))
        app.find("push button", "Pause")
        sink.wait_sound(timeout=25)
        j.step("the kept sound plays with no servers, heard on the sink")
        j.click(app.find("push button", "Close"))
        sink.wait_silence()

        servers.start()
        serve_catalogue(j, SOUNDS)
        wait_for("the waiting download to complete once the servers are back",
                 lambda: described(app, f"Remove offline copy of {SOUNDS[2]}", "Available offline"), timeout=60)
        j.step("servers back: the waiting download completed")

        j.click(app.find("push button", f"Remove offline copy of {SOUNDS[0]}"))
        app.find("push button", f"Keep {SOUNDS[0]} offline", timeout=10)
        j.step("the offline copy let go: the button is back to Keep offline")
        app.quit()
    finally:
        servers.stop()
