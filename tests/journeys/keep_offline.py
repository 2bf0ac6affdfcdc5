# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Keep offline: a sound is kept from its card while the servers run and its card shows the mark;
the servers stop and the app is quit and started again: the kept sound plays and is heard. A sound
asked to be kept while the servers are down shows its download waiting on the card and in the
player, and completes once they are back. Letting a sound go gives its button back. A kept sound
the catalogue drops stays on the grid, available offline, until it is let go."""
import json
import os
import shutil
import urllib.request

from harness import Journey, NullSink, PrivateServers, require_env, serve_catalogue, wait_for

SOUNDS = ["Soft Rain", "Night Wind", "Far Thunder"]


def described(app, name, text):
    """Whether the button is there now with that description; False while it is not (a probe for
    wait_for, whose own timeout then holds rather than the 15 s of a find)."""
    buttons = app.controls("push button", name)
    return bool(buttons) and buttons[0].description == text


def couch(method, path, body=None):
    url = os.environ["SONAVIA_TEST_COUCHDB_URL"].rstrip("/") + path
    data = json.dumps(body).encode() if body is not None else None
    request = urllib.request.Request(url, data=data, method=method, headers={"Content-Type": "application/json"})
    with urllib.request.urlopen(request, timeout=10) as reply:
        return json.load(reply)


def drop_sound(database, name):
    """Deletes the sound's document from the catalogue, as its editor would."""
    for row in couch("GET", f"/{database}/_all_docs?include_docs=true")["rows"]:
        if row["doc"].get("Name") == name:
            couch("DELETE", f"/{database}/{row['id']}?rev={row['doc']['_rev']}")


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

        j.click(app.find("push button", f"Remove offline copy of {SOUNDS[2]}"))
        app.find("push button", f"Keep {SOUNDS[2]} offline", timeout=10)
        j.step("the offline copy let go: the button is back to Keep offline")

        # The catalogue drops the kept sound and gains another; relaunched, once the server's
        # answer is in (the new sound shows), the kept one's card is still there.
        database = arguments[arguments.index("--couchdb-database") + 1]
        drop_sound(database, SOUNDS[0])
        folder = os.path.join(os.environ["SONAVIA_TEST_HTTP_ROOT"], database)
        for ending in (".mp3", ".jpg"):
            shutil.copy(os.path.join(folder, "Night+Wind" + ending), os.path.join(folder, "Still+Lake" + ending))
        couch("POST", f"/{database}", {"id": "s9", "Name": "Still Lake"})
        app.quit()
        app = j.launch(settings, arguments)
        app.find("push button", "Still Lake", timeout=30)
        app.window()
        app.focus_window()
        # The third launch asks for a rating; it is put off as a person would.
        j.click(app.find("push button", "Not Now", timeout=20))
        app.wait_gone("push button", "Not Now")
        wait_for("the dropped kept sound to stay, available offline",
                 lambda: described(app, SOUNDS[0], "Available offline"), timeout=20)
        j.step("the catalogue dropped a kept sound: its card stays with the offline mark")

        j.click(app.find("push button", f"Remove offline copy of {SOUNDS[0]}"))
        app.wait_gone("push button", SOUNDS[0], timeout=10)
        j.step("the dropped sound let go: its card leaves the grid")
        app.quit()
    finally:
        servers.stop()
