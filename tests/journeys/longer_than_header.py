# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Sounds longer than their header says are never silence while the media controls say Playing:
three copies of an 8 s MP3 joined end to end (its LAME header still says 8 s), read from a local
file, and a stream that never ends behind a header of 20 s, each heard without a gap for longer
than the header's length."""
import http.server
import os
import threading

from harness import (Journey, MediaControls, NullSink, SinkRecording, require_program, run, serve_catalogue,
                     wait_for)

FILE_SOUND = "Long Rain"
STREAM_SOUND = "Endless Wind"
LISTEN = 30


def longest_quiet(recording, start):
    """The longest run of 50 ms stretches with no sample above 300, from start (seconds) on."""
    values = recording.samples(start)
    step = SinkRecording.RATE // 20
    longest = run_length = 0
    for first in range(0, len(values) - step, step):
        quiet = max(abs(v) for v in values[first:first + step]) < 300
        run_length = run_length + 1 if quiet else 0
        longest = max(longest, run_length)
    return longest / 20


def mp3(path, seconds, frequency):
    """A tone through libmp3lame, whose header records its length and the encoder's delay."""
    run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
         f"sine=frequency={frequency}:sample_rate=44100:duration={seconds}", "-ac", "2", "-c:a", "libmp3lame",
         "-b:a", "128k", path], timeout=120)


class EndlessHandler(http.server.BaseHTTPRequestHandler):
    body = b""

    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Type", "audio/mpeg")
        self.end_headers()  # no length: the body ends when the connection does, which is never
        try:
            while True:
                self.wfile.write(self.body)
        except OSError:
            pass

    def log_message(self, *args):
        pass


def listen(j, app, media, sink, name):
    j.click(app.find("push button", name, timeout=20))
    j.click(app.find("push button", "Play"))
    sink.wait_sound(timeout=20)
    with SinkRecording(sink) as recording:
        wait_for(f"{LISTEN} s of {name}", lambda: recording.seconds() >= LISTEN, timeout=LISTEN + 10)
        assert media.status() == "Playing", f"the media controls show {media.status()!r}"
    quiet = longest_quiet(recording, 0.0)
    print(f"{name}: the longest quiet stretch is {quiet:.2f} s")
    assert quiet < 0.5, f"{name} fell silent for {quiet:.2f} s while the media controls said Playing"
    j.step(f"{name} heard throughout")
    j.click(app.find("push button", "Close"))


with Journey("longer_than_header") as j:
    require_program("ffmpeg")
    arguments = serve_catalogue(j, [FILE_SOUND, STREAM_SOUND])
    folder = arguments[arguments.index("--sound-base") + 1].rstrip("/").rsplit("/", 1)[1]
    local = os.path.join(os.environ["SONAVIA_TEST_HTTP_ROOT"], folder)
    piece = os.path.join(j.work, "piece.mp3")
    mp3(piece, 8, 440)
    with open(piece, "rb") as one, open(os.path.join(local, FILE_SOUND.replace(" ", "+") + ".mp3"), "wb") as out:
        data = one.read()
        out.write(data * 3)
    stream = os.path.join(j.work, "stream.mp3")
    mp3(stream, 20, 550)
    with open(stream, "rb") as source:
        EndlessHandler.body = source.read()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), EndlessHandler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    # The file from the local folder; the stream from the endless server, by the same name rule.
    file_arguments = list(arguments)
    file_arguments[file_arguments.index("--sound-base") + 1] = "file://" + local + "/"
    sink = NullSink()
    media = MediaControls()

    app = j.launch(arguments=file_arguments)
    app.find("page tab", "Sounds", timeout=20)
    app.window()
    app.focus_window()
    listen(j, app, media, sink, FILE_SOUND)
    app.quit()

    stream_arguments = list(arguments)
    stream_arguments[stream_arguments.index("--sound-base") + 1] = f"http://127.0.0.1:{server.server_port}/"
    app = j.launch(arguments=stream_arguments)
    app.find("page tab", "Sounds", timeout=20)
    app.window()
    app.focus_window()
    listen(j, app, media, sink, STREAM_SOUND)
    server.shutdown()
