# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Playing with no network: a mix is played and saved while the catalogue and sound servers run;
both servers stop and the app is quit and started again. The grid still shows every sound, the
saved mix plays and is heard, and a sound never played is dimmed, described as unavailable and
says it needs the network when tapped. The servers come back with a sound added meanwhile: it
appears without a relaunch, and the dimmed sound can be played again."""
import os
import socket
import subprocess
import time

from harness import Journey, NullSink, require_env, serve_catalogue, wait_for

SOUNDS = ["Soft Rain", "Night Wind", "Far Thunder"]
ADDED = "Sea Breeze"
MIX = "Night"
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def port_answers(port):
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=0.5):
            return True
    except OSError:
        return False


class Servers:
    """A CouchDB-protocol server and an HTTP file server of this journey's own, on fixed ports, so
    stopping them troubles no other test and starting them again gives the same addresses."""

    def __init__(self, folder):
        self.folder = folder
        self.couch_port = free_port()
        self.http_port = free_port()
        self.http_root = os.path.join(folder, "www")
        os.makedirs(self.http_root, exist_ok=True)
        self.processes = []

    def start(self):
        pouchdb = os.path.join(ROOT, "tests/servers/node_modules/.bin/pouchdb-server")
        couch_folder = os.path.join(self.folder, "pouchdb")
        os.makedirs(couch_folder, exist_ok=True)
        self.processes.append(subprocess.Popen(
            [pouchdb, "--in-memory", "--host", "127.0.0.1", "--port", str(self.couch_port)],
            cwd=couch_folder, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        nginx_folder = os.path.join(self.folder, "nginx")
        os.makedirs(nginx_folder, exist_ok=True)
        user = "user root;" if os.getuid() == 0 else ""
        with open(os.path.join(nginx_folder, "nginx.conf"), "w") as conf:
            conf.write(f"""{user}
daemon off; worker_processes 1; pid {nginx_folder}/nginx.pid; error_log {nginx_folder}/error.log;
events {{ worker_connections 64; }}
http {{
  access_log off; client_body_temp_path {nginx_folder};
  types {{ audio/mpeg mp3; image/jpeg jpg; }}
  server {{ listen 127.0.0.1:{self.http_port}; root {self.http_root}; }}
}}
""")
        self.processes.append(subprocess.Popen(
            ["nginx", "-c", os.path.join(nginx_folder, "nginx.conf"), "-e", os.path.join(nginx_folder, "error.log")],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for("the servers to answer",
                 lambda: port_answers(self.couch_port) and port_answers(self.http_port), timeout=20)
        os.environ["SONAVIA_TEST_COUCHDB_URL"] = f"http://127.0.0.1:{self.couch_port}"
        os.environ["SONAVIA_TEST_HTTP_ROOT"] = self.http_root
        os.environ["SONAVIA_TEST_HTTP_URL"] = f"http://127.0.0.1:{self.http_port}/"

    def stop(self):
        for process in self.processes:
            process.terminate()
        for process in self.processes:
            process.wait(timeout=10)
        self.processes = []
        wait_for("the servers to be gone",
                 lambda: not port_answers(self.couch_port) and not port_answers(self.http_port))


with Journey("offline") as j:
    require_env("SONAVIA_TEST_COUCHDB_URL")
    servers = Servers(j.output)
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

        # Found afresh each time: a control read once keeps the description it had then.
        wait_for("the unkept sound to be described as unavailable",
                 lambda: app.find("push button", SOUNDS[2]).description() == "Unavailable offline", timeout=20)
        assert app.find("push button", SOUNDS[0]).description() == "Available offline"
        j.click(app.find("push button", SOUNDS[2]))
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
                 lambda: app.find("push button", SOUNDS[2]).description() != "Unavailable offline", timeout=20)
        j.step("servers back: the sound added meanwhile appears without a relaunch")
        j.click(app.find("push button", SOUNDS[2]))
        j.click(app.find("push button", "Play"))
        sink.wait_sound(timeout=25)
        j.step("the sound that needed the network plays")
        app.quit()
    finally:
        servers.stop()
