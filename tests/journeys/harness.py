# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real sonavia binary in a real X window the way a screen reader and a person do.

Controls are found over AT-SPI by role and accessible name, pressed with real pointer clicks and
keys (xdotool) and read back from the accessibility tree. Every wait has a deadline and watches a
state that can be read (a name in the tree, a console line, a bus message); nothing sleeps to pass.

A journey is a script:

    with Journey("name") as j:
        app = j.launch()
        j.click(app.find("push button", "Continue"))
        j.step("greeting shown")

Each step's screenshot goes to the journey's output folder; the folder is kept when the journey
fails, or when JOURNEY_OUTPUT names it (to look at the screenshots of a passing run). A journey skips (exit code 77) when the display, the accessibility bus or a test
service it needs is missing.
"""

import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import traceback
import urllib.request
import xml.etree.ElementTree as ET

SKIP = 77


class Skip(Exception):
    """Something the journey needs is not on this machine."""


def skip(reason):
    raise Skip(reason)


def require_env(name):
    value = os.environ.get(name)
    if not value:
        skip(f"{name} is not set: run under scripts/with-test-services")
    return value


def require_program(name):
    if shutil.which(name) is None:
        skip(f"{name} is not installed (scripts/deps/journeys.txt)")


try:
    import pyatspi
    from gi.repository import Atspi
except ImportError:  # the check happens when a journey starts, so it can report a skip
    pyatspi = None


class Translation:
    """The app's translation for the language the journey runs in (the first of LANGUAGE), read
    from its source in i18n/, so journeys name controls as the person sees them. In English every
    text is its own translation."""

    def __init__(self, language=None):
        if language is None:
            language = os.environ.get("LANGUAGE", "").split(":")[0]
        self.language = language
        self.texts = {}
        path = os.path.join(os.path.dirname(__file__), "..", "..", "i18n", f"sonavia_{language}.ts")
        if language and os.path.exists(path):
            for context in ET.parse(path).getroot().iter("context"):
                name = context.findtext("name")
                for message in context.iter("message"):
                    self.texts[(name, message.findtext("source"))] = message.findtext("translation")

    def __call__(self, context, source):
        return self.texts.get((context, source), source)

    def left_in_english(self, names):
        """Those of names that are code texts translated otherwise: seen, they were not translated."""
        english = {source for (_, source), text in self.texts.items() if text != source}
        return sorted(set(names) & english)


tr = Translation()


class JourneyFailure(AssertionError):
    pass


def wait_for(what, probe, timeout=10.0, interval=0.05):
    """Polls probe() until it returns something truthy; returns that, or fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except JourneyFailure:  # the app is gone: no point waiting any longer
            raise
        except Exception:  # the tree changes under us: a vanished object reads as "not yet"
            value = None
        if value:
            return value
        if time.monotonic() >= deadline:
            raise JourneyFailure(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(interval)


def run(args, timeout=15, check=True):
    done = subprocess.run(args, capture_output=True, text=True, timeout=timeout)
    if check and done.returncode != 0:
        raise JourneyFailure(f"{' '.join(args)} failed ({done.returncode}): {done.stderr.strip()}")
    return done.stdout.strip()


class LineLog:
    """Collects the lines a child process writes, so a journey can wait for one."""

    def __init__(self, stream):
        self.lines = []
        self._lock = threading.Lock()
        self._thread = threading.Thread(target=self._read, args=(stream,), daemon=True)
        self._thread.start()

    def _read(self, stream):
        for raw in iter(stream.readline, b""):
            with self._lock:
                self.lines.append(raw.decode("utf-8", "replace").rstrip("\n"))

    def mark(self):
        """Where the log is now; wait_for_line(after=mark) looks only at later lines."""
        with self._lock:
            return len(self.lines)

    def find(self, pattern, after=0):
        with self._lock:
            for index in range(after, len(self.lines)):
                if re.search(pattern, self.lines[index]):
                    return index + 1
        return None

    def count(self, pattern, after=0):
        with self._lock:
            return sum(1 for line in self.lines[after:] if re.search(pattern, line))

    def text(self):
        with self._lock:
            return "\n".join(self.lines)

    def wait_closed(self, timeout=5.0):
        """Waits until the stream has ended (the process is gone), so every line is in."""
        self._thread.join(timeout)


def matches(expected, actual):
    if expected is None:
        return True
    if isinstance(expected, re.Pattern):
        return expected.fullmatch(actual or "") is not None
    return expected == actual


def role_matches(expected, actual):
    """expected is a role name, a tuple of role names any of which will do, or None."""
    if expected is None:
        return True
    return actual in expected if isinstance(expected, tuple) else actual == expected


def describe(role, name):
    shown = name.pattern if isinstance(name, re.Pattern) else name
    if isinstance(role, tuple):
        role = " or ".join(role)
    return f"{role or 'any role'} {shown!r}" if shown is not None else (role or "any control")


class Control:
    """One accessible object with what a journey reads from it."""

    def __init__(self, accessible):
        self.acc = accessible

    @property
    def role(self):
        return self.acc.getRoleName()

    @property
    def name(self):
        return self.acc.name or ""

    @property
    def description(self):
        return self.acc.description or ""

    def has_state(self, state):
        return self.acc.getState().contains(state)

    @property
    def showing(self):
        return self.has_state(pyatspi.STATE_SHOWING)

    @property
    def focused(self):
        return self.has_state(pyatspi.STATE_FOCUSED)

    @property
    def checked(self):
        return self.has_state(pyatspi.STATE_CHECKED)

    @property
    def selected(self):
        return self.has_state(pyatspi.STATE_SELECTED)

    @property
    def enabled(self):
        return self.has_state(pyatspi.STATE_ENABLED)

    def text(self):
        """The control's text: its Text interface if it has one, else its name."""
        try:
            text = self.acc.queryText()
            return text.getText(0, text.characterCount)
        except NotImplementedError:
            return self.name

    def extents(self):
        box = self.acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def centre(self):
        x, y, w, h = self.extents()
        return x + w // 2, y + h // 2

    def __repr__(self):
        return f"<{self.role} {self.name!r}>"


class App:
    """One run of the app with a settings file of the journey's own."""

    def __init__(self, journey, settings_file, arguments, environment):
        self.journey = journey
        env = dict(os.environ)
        env.update({
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
        })
        env.update(environment)
        self.process = subprocess.Popen(
            [journey.binary, "--settings", settings_file] + list(arguments),
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env)
        self.console = LineLog(self.process.stdout)
        self._root = None
        self._window = None

    # --- the accessibility tree -------------------------------------------------------------

    def root(self, timeout=15):
        """The app's node on the accessibility bus (found by process id)."""
        if self._root is None:
            def lookup():
                self.assert_running()
                desktop = pyatspi.Registry.getDesktop(0)
                for index in range(desktop.childCount):
                    candidate = desktop.getChildAtIndex(index)
                    if candidate is not None and candidate.get_process_id() == self.process.pid:
                        return candidate
                return None
            self._root = wait_for("the app on the accessibility bus", lookup, timeout)
            # Read the live tree every time: the cache is refreshed only by events, which a
            # script that does not run a main loop never sees.
            self._root.set_cache_mask(Atspi.Cache.NONE)
        return self._root

    def controls(self, role=None, name=None, within=None, showing=True):
        """Every control below within (default: the app) with that role and name, in tree order."""
        found = []

        def visit(accessible):
            for index in range(accessible.childCount):
                child = accessible.getChildAtIndex(index)
                if child is None:
                    continue
                control = Control(child)
                if showing and not control.showing:
                    continue
                if role_matches(role, control.role) and matches(name, control.name):
                    found.append(control)
                visit(child)

        start = within.acc if within is not None else self.root()
        start.clear_cache()
        visit(start)
        return found

    def find(self, role, name=None, timeout=15, within=None):
        """Waits for one showing control with this role and name."""
        return wait_for(f"{describe(role, name)} in the accessibility tree",
                        lambda: (self.controls(role, name, within) or [None])[0], timeout)

    def has(self, role, name=None, within=None):
        try:
            return bool(self.controls(role, name, within))
        except Exception:
            return False

    def wait_gone(self, role, name=None, timeout=10):
        wait_for(f"{describe(role, name)} to leave the screen",
                 lambda: not self.controls(role, name), timeout)

    def wait_name(self, control, name, timeout=10):
        """Waits until an already found control carries this name."""
        wait_for(f"{control!r} to be named {name!r}", lambda: matches(name, control.name), timeout)

    def focused(self):
        found = [c for c in self.controls() if c.focused]
        return found[-1] if found else None

    def dump(self):
        """The showing tree as text, for failure reports."""
        lines = []

        def visit(accessible, depth):
            for index in range(accessible.childCount):
                child = accessible.getChildAtIndex(index)
                if child is None:
                    continue
                control = Control(child)
                states = [s for s, on in (("showing", control.showing), ("focused", control.focused),
                                         ("checked", control.checked), ("selected", control.selected))
                          if on]
                lines.append("  " * depth + f"[{control.role}] {control.name!r} "
                             f"{control.description!r} {' '.join(states)}")
                visit(child, depth + 1)

        try:
            root = self.root(timeout=1)
            root.clear_cache()
            visit(root, 0)
        except Exception as error:
            lines.append(f"(no tree: {error})")
        return "\n".join(lines)

    # --- the window -------------------------------------------------------------------------

    def window(self, timeout=15):
        """The X window id of the app's main window."""
        if self._window is None:
            def lookup():
                out = run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                          check=False)
                ids = out.split()
                return ids[0] if ids else None
            self._window = wait_for("the app's window on the X display", lookup, timeout)
        return self._window

    def coordinate_scale(self):
        """X pixels per accessibility-tree pixel. Qt 6.4's bridge reports extents in the app's
        logical pixels, so with the desktop scaling the app (QT_SCALE_FACTOR 1.5, 2) a click at
        the reported centre would land elsewhere; measured from the window, so a bridge that
        reports device pixels reads 1."""
        if getattr(self, "_scale", None) is None:
            frames = [Control(self.root().getChildAtIndex(i)) for i in range(self.root().childCount)]
            widths = [f.extents()[2] for f in frames if f.extents()[2] > 0]
            shell = run(["xdotool", "getwindowgeometry", "--shell", self.window()])
            width = int(re.search(r"WIDTH=(\d+)", shell).group(1))
            self._scale = round(width / widths[0], 2) if widths else 1.0
        return self._scale

    def hide_window(self):
        run(["xdotool", "windowunmap", "--sync", self.window()])

    def show_window(self):
        run(["xdotool", "windowmap", "--sync", self.window()])
        run(["xdotool", "windowfocus", "--sync", self.window()], check=False)

    def focus_window(self):
        run(["xdotool", "windowfocus", "--sync", self.window()], check=False)

    # --- the console and the process --------------------------------------------------------

    def wait_line(self, pattern, after=0, timeout=10):
        """Waits for a console line matching pattern after the mark; returns the next mark."""
        return wait_for(f"the console line {pattern!r}",
                        lambda: self.assert_running() or self.console.find(pattern, after), timeout)

    def assert_running(self):
        if self.process.poll() is not None:
            raise JourneyFailure(f"the app exited with code {self.process.returncode}")

    def quit(self, timeout=10):
        """Closes the window as its close button does and waits for the app to end."""
        if self.process.poll() is None:
            close_window(self.window())
            try:
                self.process.wait(timeout)
            except subprocess.TimeoutExpired:
                self.kill()
                raise JourneyFailure(f"the app did not quit within {timeout} s of closing its window")

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class Journey:
    """One journey: its output folder, its screenshots, its apps and its services."""

    def __init__(self, name):
        self.name = name
        self.binary = os.environ.get("SONAVIA_BINARY") or os.path.join(
            os.path.dirname(__file__), "..", "..", "build", "src", "sonavia")
        self.output = os.environ.get("JOURNEY_OUTPUT") or os.path.join(
            tempfile.gettempdir(), f"sonavia-journey-{name}")
        self.work = tempfile.mkdtemp(prefix=f"journey-{name}-")
        self.apps = []
        self.helpers = []
        self.steps = 0

    def __enter__(self):
        try:
            if not os.environ.get("DISPLAY"):
                skip("no X display: run under xvfb-run (scripts/test)")
            if pyatspi is None:
                skip("pyatspi is missing (python3-pyatspi, scripts/deps/journeys.txt)")
            for program in ("xdotool", "import", "gdbus"):
                require_program(program)
            owned = run(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus",
                         "--object-path", "/org/freedesktop/DBus", "--method",
                         "org.freedesktop.DBus.NameHasOwner", "org.a11y.Bus"], check=False)
            if "true" not in owned:
                skip("no accessibility bus (at-spi-bus-launcher): run under scripts/with-test-services")
            if not os.access(self.binary, os.X_OK):
                skip(f"no app binary at {self.binary}")
        except Skip as reason:
            print(f"SKIP: {reason}")
            sys.exit(SKIP)
        shutil.rmtree(self.output, ignore_errors=True)
        os.makedirs(self.output)
        print(f"journey {self.name}: screenshots in {self.output}", flush=True)
        return self

    def __exit__(self, kind, error, tb):
        failed = kind is not None
        if isinstance(error, Skip):
            print(f"SKIP: {error}")
        elif failed:
            print(f"FAILED at step {self.steps}: {error}")
            traceback.print_exception(kind, error, tb)
            self.screenshot("failure")
            for index, app in enumerate(self.apps):
                tree = app.dump()
                with open(os.path.join(self.output, f"app{index}-tree.txt"), "w") as out:
                    out.write(tree)
                with open(os.path.join(self.output, f"app{index}-console.txt"), "w") as out:
                    out.write(app.console.text())
                print(f"--- app {index}: accessibility tree ---\n{tree}")
                print(f"--- app {index}: console (last 40 lines) ---")
                print("\n".join(app.console.text().splitlines()[-40:]))
        for app in self.apps:
            app.kill()
        for helper in self.helpers:
            if helper.poll() is None:
                helper.terminate()
                helper.wait()
        shutil.rmtree(self.work, ignore_errors=True)
        if isinstance(error, Skip):
            sys.exit(SKIP)
        if not failed:
            failed = self._qml_warnings()
        if failed:
            print(f"journey {self.name}: FAILED; screenshots and trees in {self.output}")
            sys.exit(1)
        if not os.environ.get("JOURNEY_OUTPUT"):
            shutil.rmtree(self.output, ignore_errors=True)
        print(f"journey {self.name}: passed in {self.steps} steps")
        return False

    def _qml_warnings(self):
        """A journey that passed fails still if the app warned about its QML (a line naming a
        qrc: file): such a warning is a binding or an attached property that does nothing."""
        warnings = []
        for index, app in enumerate(self.apps):
            app.console.wait_closed()
            warnings += [f"app {index}: {line}" for line in app.console.lines
                         if "qrc:" in line]
        if warnings:
            print(f"FAILED: {len(warnings)} QML warnings in the app's console")
            print("\n".join(warnings))
        return bool(warnings)

    # --- apps -------------------------------------------------------------------------------

    def settings_file(self, onboarded=True, name=None, extra=None):
        """A fresh preferences file; onboarded skips the name page; extra holds more keys."""
        path = os.path.join(self.work, f"settings{len(self.apps)}.conf")
        lines = ["[General]"]
        if onboarded:
            lines.append("OnBoaerding=false")
        if name is not None:
            lines.append(f"Name={name}")
        for key, value in (extra or {}).items():
            lines.append(f"{key}={value}")
        with open(path, "w") as out:
            out.write("\n".join(lines) + "\n")
        return path

    def launch(self, settings=None, arguments=(), environment=None):
        app = App(self, settings or self.settings_file(), arguments, environment or {})
        self.apps.append(app)
        app.root()
        return app

    def launch_onboarded(self, arguments=(), timeout=20):
        """Starts past the name page and waits for the tab bar."""
        app = self.launch(arguments=arguments)
        app.find("page tab", tr("ViewDataModel", "Sounds"), timeout=timeout)
        app.window()
        app.focus_window()
        return app

    # --- acting as a person -----------------------------------------------------------------

    def click(self, control):
        """A real left click in the middle of the control, once it stands still (a control still
        sliding in, like the tab bar after a popup, would take the click somewhere else)."""
        x, y = settled_centre(control)
        if self.apps:
            scale = self.apps[-1].coordinate_scale()
            x, y = round(x * scale), round(y * scale)
        # "mousemove --sync" waits for the pointer to move, so it never returns when the pointer
        # is already there (the previous journey's last click may have left it on the spot).
        where = dict(line.split("=", 1) for line in run(["xdotool", "getmouselocation", "--shell"]).splitlines()
                     if "=" in line)
        if (where.get("X"), where.get("Y")) == (str(x), str(y)):
            run(["xdotool", "click", "1"])
        else:
            run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"])

    def key(self, *keys):
        """Real key presses (xdotool names: Tab, shift+Tab, space, Return, Escape, ctrl+2)."""
        for key in keys:
            run(["xdotool", "key", "--clearmodifiers", key])

    def tab_to(self, app, role, name, limit=30, backwards=False):
        """Presses Tab (or Shift+Tab) until the control with this role and name has the focus.
        Each press waits for the tree to tell where the last one left the focus: read at once,
        it may still show the control before. A press that moves nothing found the window
        without the keyboard (another window took it): the window is given it again."""
        focused = app.focused()
        seen = []
        for _ in range(limit):
            if focused is not None and role_matches(role, focused.role) and matches(name, focused.name):
                return focused
            before = (focused.role, focused.name) if focused is not None else None
            seen.append(before)
            self.key("shift+Tab" if backwards else "Tab")
            focused = self.focus_after_key(app, before)
            if (focused.role, focused.name) == before:
                app.focus_window()
        raise JourneyFailure(f"{describe(role, name)} never took the focus in {limit} presses of Tab; "
                             f"the focus is on {app.focused()!r}, after {seen}")

    def focus_cycle(self, app, limit=40):
        """Presses Tab until the focus comes back where it started; returns what it went through."""
        seen = []
        self.key("Tab")
        start = wait_for("a focused control", app.focused, 5)
        seen.append((start.role, start.name))
        for _ in range(limit):
            self.key("Tab")
            current = self.focus_after_key(app, seen[-1])
            if (current.role, current.name) == seen[0]:
                return seen
            if len(seen) >= 2 and seen[-1] == seen[-2] == (current.role, current.name):
                raise JourneyFailure(f"Tab is trapped in {current!r}: it keeps the focus after "
                                     f"{seen[:-2]}")
            seen.append((current.role, current.name))
        raise JourneyFailure(f"the focus did not come round in {limit} presses of Tab: {seen}")

    def focus_after_key(self, app, before, settle=2.0):
        """The focused control once it differs from before (the tree tells of a key's effect a
        moment after the key), or the same one if the focus stays there for settle seconds."""
        deadline = time.monotonic() + settle
        current = wait_for("a focused control", app.focused, 5)
        while (current.role, current.name) == before and time.monotonic() < deadline:
            current = wait_for("a focused control", app.focused, 5)
        return current

    def type(self, text):
        run(["xdotool", "type", "--delay", "30", text])

    def type_into(self, field, text, attempts=3):
        """Types text into the focused field a character at a time, checking each one arrived.
        A character missing from the keyboard map is typed through a keycode that xdotool maps
        for the moment, and the app can see the key before it sees the new map: such a lost key
        is typed again."""
        for index, character in enumerate(text):
            expected = text[:index + 1]
            for _ in range(attempts):
                run(["xdotool", "type", "--delay", "30", character])
                try:
                    wait_for(f"the field to read {expected!r}", lambda: field.text() == expected, 2)
                    break
                except JourneyFailure:
                    continue
            else:
                raise JourneyFailure(f"typing {character!r} never reached the field, "
                                     f"which reads {field.text()!r}")

    def step(self, title):
        """Records a step of the journey with a screenshot."""
        self.steps += 1
        print(f"step {self.steps}: {title}", flush=True)
        self.screenshot(title)

    def screenshot(self, title):
        slug = re.sub(r"[^A-Za-z0-9]+", "-", title).strip("-").lower() or "shot"
        path = os.path.join(self.output, f"{self.steps:02d}-{slug}.png")
        subprocess.run(["import", "-window", "root", path], capture_output=True, timeout=20)
        return path

    # --- helpers that run beside the app ----------------------------------------------------

    def background(self, args):
        """Starts a helper process (a bus monitor, a recorder) that ends with the journey."""
        process = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.helpers.append(process)
        return process


def desktop_handlers(journey):
    """A desktop whose mail client and web browser only write down what they were asked to open.
    Returns the app's environment for it and a function that reads the addresses opened so far."""
    data = os.path.join(journey.work, "data")
    config = os.path.join(journey.work, "config")
    opened = os.path.join(journey.work, "opened.txt")
    recorder = os.path.join(journey.work, "record-open")
    os.makedirs(os.path.join(data, "applications"), exist_ok=True)
    os.makedirs(config, exist_ok=True)
    with open(recorder, "w") as out:
        out.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{opened}"\n')
    os.chmod(recorder, 0o755)
    for handler, schemes in (("journey-mail", "x-scheme-handler/mailto;"),
                             ("journey-browser", "x-scheme-handler/http;x-scheme-handler/https;")):
        with open(os.path.join(data, "applications", handler + ".desktop"), "w") as out:
            out.write(f"[Desktop Entry]\nType=Application\nName={handler}\nExec={recorder} %u\n"
                      f"MimeType={schemes}\nNoDisplay=true\n")
    with open(os.path.join(config, "mimeapps.list"), "w") as out:
        out.write("[Default Applications]\nx-scheme-handler/mailto=journey-mail.desktop\n"
                  "x-scheme-handler/http=journey-browser.desktop\n"
                  "x-scheme-handler/https=journey-browser.desktop\n")

    def read_opened():
        try:
            with open(opened) as source:
                return source.read().split()
        except FileNotFoundError:
            return []

    return {"XDG_DATA_HOME": data, "XDG_CONFIG_HOME": config, "XDG_CURRENT_DESKTOP": "X-Generic",
            "BROWSER": recorder}, read_opened


# --- media controls (MPRIS) over the session bus ----------------------------------------------

class MediaControls:
    """The desktop's media keys and what they show, through playerctl."""

    def __init__(self, player="sonavia"):
        require_program("playerctl")
        self.player = player

    def _ctl(self, *args):
        done = subprocess.run(["playerctl", "--player", self.player] + list(args),
                              capture_output=True, text=True, timeout=10)
        return done.returncode, done.stdout.strip()

    def status(self):
        code, out = self._ctl("status")
        return out if code == 0 else ""

    def title(self):
        code, out = self._ctl("metadata", "xesam:title")
        return out if code == 0 else ""

    def command(self, name):
        """Sends play, pause, play-pause... as a media key does; returns playerctl's exit code."""
        return self._ctl(name)[0]

    def bus_name(self):
        names = run(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
                     "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.ListNames"])
        found = re.findall(r"'(org\.mpris\.MediaPlayer2\." + re.escape(self.player) + r"[^']*)'", names)
        if not found:
            raise JourneyFailure("the app has no media controls on the bus")
        return found[0]

    def on_bus(self):
        try:
            return bool(self.bus_name())
        except JourneyFailure:
            return False

    def call(self, method):
        """Calls a Player method and waits for its answer; returns (answered without error, text)."""
        done = subprocess.run(["gdbus", "call", "--session", "--dest", self.bus_name(), "--object-path",
                               "/org/mpris/MediaPlayer2", "--method",
                               f"org.mpris.MediaPlayer2.Player.{method}"],
                              capture_output=True, text=True, timeout=10)
        return done.returncode == 0, (done.stdout + done.stderr).strip()

    def property(self, name):
        return run(["gdbus", "call", "--session", "--dest", self.bus_name(), "--object-path",
                    "/org/mpris/MediaPlayer2", "--method", "org.freedesktop.DBus.Properties.Get",
                    "org.mpris.MediaPlayer2.Player", name])


class NotificationWatch:
    """Watches Notify calls on the session bus (dunst is the server)."""

    def __init__(self, journey):
        require_program("dbus-monitor")
        process = journey.background(["dbus-monitor", "--session",
                                      "type='method_call',interface='org.freedesktop.Notifications',member='Notify'"])
        self.log = LineLog(process.stdout)
        # dbus-monitor prints a NameAcquired signal once it listens
        wait_for("dbus-monitor to listen", lambda: self.log.find("NameAcquired|NameLost|member="), 10)

    def mark(self):
        return self.log.mark()

    def wait_notify(self, text, after=0, timeout=10):
        wait_for(f"a desktop notification with {text!r}",
                 lambda: "member=Notify" in self.log.text() and self.log.find(re.escape(text), after),
                 timeout)


class NullSink:
    """Reads what reaches PulseAudio's null sink through its monitor."""

    def __init__(self):
        require_program("parec")
        self.sink = require_env("SONAVIA_TEST_NULL_SINK")

    def peak(self, seconds=0.4):
        """The loudest sample (0..32767) recorded from the sink's monitor over about seconds."""
        rate = 8000
        wanted = int(rate * seconds) * 2
        process = subprocess.Popen(["parec", "--latency-msec=20", "-d", f"{self.sink}.monitor",
                                    "--raw", "--format=s16le", "--channels=1", f"--rate={rate}"],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        data = b""
        try:
            while len(data) < wanted:
                chunk = process.stdout.read(wanted - len(data))
                if not chunk:
                    break
                data += chunk
        finally:
            process.terminate()
            process.wait()
        peak = 0
        for index in range(0, len(data) - 1, 2):
            value = abs(int.from_bytes(data[index:index + 2], "little", signed=True))
            peak = max(peak, value)
        return peak

    def wait_sound(self, timeout=15):
        wait_for("sound on the null sink", lambda: self.peak() > 500, timeout, interval=0)

    def streams_of(self, pid):
        """The numbers of the playback streams the process with this id has on the audio server."""
        listing = run(["pactl", "list", "sink-inputs"])
        streams = []
        for block in re.split(r"\n(?=Sink Input #)", listing):
            number = re.match(r"Sink Input #(\d+)", block.strip())
            if number and re.search(r'application\.process\.id = "' + str(pid) + '"', block):
                streams.append(int(number.group(1)))
        return streams

    def wait_silence(self, timeout=10):
        wait_for("silence on the null sink", lambda: self.peak() < 50, timeout, interval=0)


def settled_centre(control, timeout=3.0):
    """The control's centre once two readings a tenth of a second apart agree."""
    last = control.centre()
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        time.sleep(0.1)  # the interval between two readings, not a wait for a state
        current = control.centre()
        if current == last:
            return current
        last = current
    raise JourneyFailure(f"{control!r} kept moving for {timeout:g} s")


class SinkRecording:
    """Records the null sink's monitor at full rate in the background while the block runs, in
    one channel (the two mixed) or in both (samples() then interleaves them; channel() splits)."""

    RATE = 44100

    def __init__(self, sink, channels=1):
        self.sink = sink
        self.channels = channels
        self.frame = 2 * channels
        self.data = bytearray()
        self.lock = threading.Lock()

    def __enter__(self):
        self.process = subprocess.Popen(["parec", "--latency-msec=10", "-d", f"{self.sink.sink}.monitor",
                                         "--raw", "--format=s16le", f"--channels={self.channels}",
                                         f"--rate={self.RATE}"],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        return self

    def _read(self):
        while True:
            chunk = self.process.stdout.read1(4096)
            if not chunk:
                return
            with self.lock:
                self.data += chunk

    def __exit__(self, *error):
        # what reaches the sink just after the block (the end of a fade) belongs to the recording
        end = self.seconds() + 0.4
        try:
            wait_for("the recording to run on", lambda: self.seconds() >= end, timeout=5)
        finally:
            self.process.terminate()
            self.process.wait()
            self.reader.join(5)

    def seconds(self):
        with self.lock:
            return len(self.data) / self.frame / self.RATE

    def samples(self, start=0.0, end=None):
        with self.lock:
            data = bytes(self.data)
        first = int(start * self.RATE) * self.frame
        last = len(data) if end is None else int(end * self.RATE) * self.frame
        last = min(last, len(data))
        chunk = data[first:last - (last - first) % self.frame]
        return [int.from_bytes(chunk[i:i + 2], "little", signed=True) for i in range(0, len(chunk), 2)]

    def channel(self, index, start=0.0, end=None):
        """One channel's samples (0 left, 1 right) between start and end (seconds)."""
        return self.samples(start, end)[index::self.channels]

    def largest_step(self, start, end):
        """The largest change from one sample to the next between start and end (seconds)."""
        values = self.samples(start, end)
        return max((abs(b - a) for a, b in zip(values, values[1:])), default=0)

    def assert_ends_softly(self, playing_until):
        """The recording holds a steady tone up to playing_until (seconds) and then goes quiet
        without a click: a sine moves by at most a few hundred from one sample to the next,
        while a stream cut off mid-wave jumps to zero in one step, many times that."""
        steady = self.largest_step(0.05, playing_until)
        ending = self.largest_step(playing_until, None)
        print(f"largest step between samples: {steady} while playing, {ending} at the end")
        assert steady > 0, "the recording holds no sound before the end"
        assert ending <= 3 * steady, \
            f"the sound stopped with a click: a step of {ending} where the tone moves by at most {steady}"
        assert self.tail_peak(0.1) < 50, "sound still reached the sink at the end of the recording"

    def tail_peak(self, seconds):
        values = self.samples(max(0.0, self.seconds() - seconds))
        return max((abs(v) for v in values), default=0)


# --- a catalogue served over the CouchDB protocol, with files under nginx --------------------

def serve_catalogue(journey, sounds):
    """Seeds a database of its own in the CouchDB-protocol server with these sound names, puts a
    tone and a cover for each under the HTTP root, and returns the app's arguments to use them."""
    couch = require_env("SONAVIA_TEST_COUCHDB_URL").rstrip("/")
    http_root = require_env("SONAVIA_TEST_HTTP_ROOT")
    http_url = require_env("SONAVIA_TEST_HTTP_URL")
    require_program("sox")
    require_program("convert")
    database = f"journey_{journey.name}_{os.getpid()}".lower()
    folder = os.path.join(http_root, database)
    os.makedirs(folder, exist_ok=True)
    for index, name in enumerate(sounds):
        stem = os.path.join(folder, name.replace(" ", "+"))
        # Each file is written beside its place and renamed into it, and a file already there is
        # left as it is: a journey serves its catalogue again to servers it restarted while the
        # app may be downloading a sound, and a file rewritten under a download is a new version
        # each time, which the download gives up on after a few.
        if not os.path.exists(stem + ".mp3"):
            # a steady tone, loud enough to tell from silence on the sink
            run(["sox", "-n", "-r", "44100", "-c", "2", stem + ".part.mp3", "synth", "4", "sine",
                 str(330 + 110 * index), "vol", "0.5"], timeout=60)
            os.replace(stem + ".part.mp3", stem + ".mp3")
        if not os.path.exists(stem + ".jpg"):
            run(["convert", "-size", "256x256", f"xc:hsl({index * 60 % 360},60%,50%)", stem + ".part.jpg"])
            os.replace(stem + ".part.jpg", stem + ".jpg")

    def request(method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        req = urllib.request.Request(couch + path, data=data, method=method,
                                     headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(req, timeout=10) as reply:
            return json.load(reply)

    request("PUT", f"/{database}")
    docs = [{"id": f"s{index + 1}", "Name": name} for index, name in enumerate(sounds)]
    request("POST", f"/{database}/_bulk_docs", {"docs": docs})
    return ["--catalogue", f"couchdb+{couch}", "--couchdb-database", database,
            "--sound-base", f"{http_url.rstrip('/')}/{database}/"]


# --- servers of a journey's own, to stop and start again ---------------------------------------

def free_loopback_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def port_answers(port):
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=0.5):
            return True
    except OSError:
        return False


class PrivateServers:
    """A CouchDB-protocol server and an HTTP file server of this journey's own, on fixed ports, so
    stopping them troubles no other test and starting them again gives the same addresses."""

    def __init__(self, folder):
        self.folder = folder
        self.couch_port = free_loopback_port()
        self.http_port = free_loopback_port()
        self.http_root = os.path.join(folder, "www")
        os.makedirs(self.http_root, exist_ok=True)
        self.processes = []

    def start(self):
        pouchdb = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "servers/node_modules/.bin/pouchdb-server")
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


# --- closing a window as the desktop's close button does -------------------------------------

def close_window(window_id):
    """Sends WM_DELETE_WINDOW to the window, which is what a window manager's close button does
    (Xvfb runs none, and xdotool has no command for it)."""
    import ctypes
    import ctypes.util

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                    ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                    ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]

    xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.POINTER(Event)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(None)
    if not display:
        raise JourneyFailure("cannot open the X display")
    try:
        event = Event()
        event.client.type = 33  # ClientMessage
        event.client.window = int(window_id)
        event.client.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.client.format = 32
        event.client.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        event.client.data[1] = 0  # CurrentTime
        xlib.XSendEvent(display, int(window_id), 0, 0, ctypes.byref(event))
        xlib.XFlush(display)
    finally:
        xlib.XCloseDisplay(display)


# --- the system bus's sleep inhibitors (logind's mock from scripts/with-test-services) ---------

class SleepInhibitors:
    """What logind holds, read with ListInhibitors on the private system bus."""

    def __init__(self):
        require_env("DBUS_SYSTEM_BUS_ADDRESS")
        require_program("gdbus")

    def held(self, who="Sonavia"):
        """The inhibitors this program holds, as (what, why, mode)."""
        out = run(["gdbus", "call", "--system", "--dest", "org.freedesktop.login1",
                   "--object-path", "/org/freedesktop/login1",
                   "--method", "org.freedesktop.login1.Manager.ListInhibitors"])
        found = re.findall(r"\('([^']*)', '([^']*)', '([^']*)', '([^']*)', uint32 \d+, uint32 \d+\)", out)
        return [(what, why, mode) for what, holder, why, mode in found if holder == who]
