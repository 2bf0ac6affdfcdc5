# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tap to heard for a sound kept offline, against the same sound from the built-in pack.

The pack's sounds are served by a CouchDB-protocol server and an HTTP server of this benchmark's
own; one launch plays them all, so they are kept; the servers stop. Then, in turns, a round as
mix_add_latency measures it (Brown Noise playing, a click on a card's add button, the layer heard
on the null sink) with the embedded pack, and one with the stopped servers' catalogue, whose
sounds play from the kept copies. The ratio is the median offline over the median with the pack.
Goal: at most 1.2."""
import os
import shutil
import statistics
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mix_add_latency import ADDED, PLAYING, ROUNDS, one_round  # noqa: E402
from harness import Journey, NullSink, PrivateServers, run, serve_catalogue  # noqa: E402

PACK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sounds")

with Journey("offline_tap") as j:
    servers = PrivateServers(j.work)
    try:
        servers.start()
        names = [PLAYING] + ADDED
        arguments = serve_catalogue(j, names)
        # The pack's own files in place of the tones, so both sides play the same bytes.
        folder = arguments[-1].rstrip("/").rsplit("/", 1)[1]
        for name in names:
            shutil.copy(os.path.join(PACK, name.replace(" ", "+") + ".mp3"),
                        os.path.join(servers.http_root, folder, name.replace(" ", "+") + ".mp3"))
        app = j.launch(j.settings_file(), arguments, environment={"SONAVIA_BENCH_MIX": ",".join(names)})
        app.find("page tab", "Sounds", timeout=20)
        sink = NullSink()
        sink.wait_sound(timeout=30)
        time.sleep(3)  # every fetch whole and kept
        app.quit()
    finally:
        servers.stop()

    pack, offline = [], []
    for number in range(1, ROUNDS + 1):
        added = ADDED[(number - 1) % len(ADDED)]
        for label, figures, args in (("pack", pack, ()), ("kept, offline", offline, arguments)):
            # The pointer leaves the last card: xdotool's --sync waits for a move that would not come
            # when the next card lies where the last one did.
            run(["xdotool", "mousemove", "0", "0"])
            ms, _ = one_round(j, sink, number, added, args)
            print(f"round {number}, {label}: {added}: {'not heard within 1 s' if ms is None else f'{ms:.0f} ms'}",
                  flush=True)
            figures.append(1000.0 if ms is None else ms)
    a, b = statistics.median(offline), statistics.median(pack)
    print(f"load while measured: {os.getloadavg()}")
    print(f"tap to heard: kept offline median {a:.0f} ms ({min(offline):.0f}-{max(offline):.0f}), "
          f"pack median {b:.0f} ms ({min(pack):.0f}-{max(pack):.0f}) over {ROUNDS} rounds each")
    print(f"ratio: {a / b:.2f} (goal <= 1.2)")
