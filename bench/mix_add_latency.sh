#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Time from a click on a card's add button (found over AT-SPI, clicked with xdotool at its
# place) to the new layer heard on the null sink's monitor, while another sound plays; the real
# sonavia in a real X window, the embedded pack. How the onset is found: mix_add_latency.py.
# Goal: median at most 300 ms for a pack sound. BENCH_REPEAT (default 8) rounds.
set -euo pipefail
bench_dir=$(cd "$(dirname "$0")" && pwd)
export SONAVIA_BINARY=${SONAVIA_BINARY:-${SONAVIA_BUILD_DIR:-$bench_dir/../build}/src/sonavia}
command -v sox >/dev/null || { echo "sox is missing (scripts/install-deps)"; exit 1; }
# pyatspi is Debian's (python3-pyatspi): the system's Python, as the journeys use.
/usr/bin/python3 "$bench_dir/mix_add_latency.py"
