# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmarks that run the real app in an X window (after playback_env.sh's
# sink and scratch folder): sets root, build and app (the sonavia executable), or stops when
# the app is not built or there is no display.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${SONAVIA_BUILD_DIR:-$root/build}
app=$build/src/sonavia
[ -x "$app" ] || { echo "sonavia is not built"; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "needs an X display (scripts/bench runs it under xvfb-run)"; exit 1; }
