# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmarks that run the real app in an X window (after playback_env.sh's
# sink and scratch folder): sets root, build and app (the sonavia executable), or stops when
# the app is not built or there is no display. await_app PID waits for the app's window and its
# stream.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${SONAVIA_BUILD_DIR:-$root/build}
app=$build/src/sonavia
[ -x "$app" ] || { echo "sonavia is not built"; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "needs an X display (scripts/bench runs it under xvfb-run)"; exit 1; }

# await_app PID [TENTHS]: waits (up to TENTHS tenths of a second, 150 by default) until the app
# shows a window and plays into the sound server; sets app_window, or stops with the app's log.
await_app() {
  local pid=$1 tries=${2:-150}
  app_window=
  for _ in $(seq "$tries"); do
    app_window=$(xdotool search --pid "$pid" --onlyvisible 2>/dev/null | head -1 || true)
    [ -n "$app_window" ] && pactl list short sink-inputs 2>/dev/null | grep -q . && break
    sleep 0.1
  done
  [ -n "$app_window" ] || { echo "the app showed no window" >&2; cat "$BENCH_WORK/app.log" >&2; exit 1; }
  pactl list short sink-inputs | grep -q . || { echo "the app plays nothing" >&2; cat "$BENCH_WORK/app.log" >&2; exit 1; }
}
