#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A folder of 2,000 sound files added to "Your sounds" in the real app (offscreen): how long it
# takes, and the longest the interface thread went without a turn meanwhile (goal: under 100 ms),
# against the same app left alone as long.
set -euo pipefail
build=${SONAVIA_BUILD_DIR:-$(cd "$(dirname "$0")/.." && pwd)/build}
work=$(mktemp -d /tmp/sonavia-own-sounds.XXXXXX)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
line=$("$build/bench/bench_own_sounds_add" "${BENCH_FILES:-2000}" "$work" 2>"$work/log" | grep '^files=') || {
  cat "$work/log" >&2
  exit 1
}
echo "$line"
field() { sed -n "s/.* $1=\([0-9.]*\).*/\1/p" <<<" $line"; }
echo "added $(field added) files in $(field seconds) s; longest wait of the interface thread $(field max_gap_ms) ms (goal < 100), idle $(field idle_max_gap_ms) ms"
awk -v a="$(field max_gap_ms)" -v b="$(field idle_max_gap_ms)" 'BEGIN { printf "ratio: %.2f (longest wait while adding against idle)\n", a / (b > 0 ? b : 1) }'
