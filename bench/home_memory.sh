#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Memory of the sounds tab: resident size of the app after its grid of 10,000 sounds (each with
# its own cover address) was scrolled from top to bottom, against the same app with 10 sounds.
# Goal: at most 1.5 times.
set -euo pipefail
build=${SONAVIA_BUILD_DIR:-$(cd "$(dirname "$0")/.." && pwd)/build}
exe="$build/bench/bench_home_scroll"
work=$(mktemp -d /tmp/sonavia-home-memory.XXXXXX)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_CACHE_HOME="$work/cache"

run() {
  mkdir -p "$work/$1"
  "$exe" "$1" "$work/$1" 2>"$work/$1.log" | grep "^sounds=" | tail -n 1
}
field() { sed -n "s/.*$1=\([0-9]*\).*/\1/p" <<<"$2"; }

small=$(run 10)
large=$(run 10000)
echo "10 sounds:     $small"
echo "10000 sounds:  $large"
small_rss=$(field rss_kb "$small"); large_rss=$(field rss_kb "$large")
small_hwm=$(field hwm_kb "$small"); large_hwm=$(field hwm_kb "$large")
if [ -z "$small_rss" ] || [ -z "$large_rss" ]; then
  echo "home_memory: a run failed" >&2
  cat "$work"/*.log >&2
  exit 1
fi
echo "VmRSS: ${small_rss} kB -> ${large_rss} kB; VmHWM: ${small_hwm} kB -> ${large_hwm} kB"
awk -v a="$large_rss" -v b="$small_rss" 'BEGIN { printf "ratio: %.2f (goal <= 1.5)\n", a / b }'
awk -v a="$large_hwm" -v b="$small_hwm" 'BEGIN { printf "peak ratio (VmHWM): %.2f\n", a / b }'
