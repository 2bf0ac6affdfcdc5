#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tap to heard for a kept sound with the servers stopped, against a sound of the built-in pack
# (offline_tap.py). BENCH_REPEAT (default 8) rounds of each.
set -euo pipefail
bench_dir=$(cd "$(dirname "$0")" && pwd)
export SONAVIA_BINARY=${SONAVIA_BINARY:-${SONAVIA_BUILD_DIR:-$bench_dir/../build}/src/sonavia}
command -v sox >/dev/null || { echo "sox is missing (scripts/install-deps)"; exit 1; }
/usr/bin/python3 "$bench_dir/offline_tap.py"
