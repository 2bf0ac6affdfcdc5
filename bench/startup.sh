#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up: from exec to the first frame, offscreen, against a minimal Qt Quick window built
# beside it. Median of 10 runs each.
set -euo pipefail
build=${SONAVIA_BUILD_DIR:?}
export QT_QPA_PLATFORM=offscreen SONAVIA_QUIT_AFTER_FIRST_FRAME=1
settings=$(mktemp --suffix=.ini)
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
time_ms() { local s e; s=$(date +%s%N); "$@" >/dev/null 2>&1; e=$(date +%s%N); echo $(( (e - s) / 1000000 )); }
"$build/src/sonavia" --settings "$settings" >/dev/null 2>&1 || true   # warm the disk cache
app_ms=$(for _ in $(seq 10); do time_ms "$build/src/sonavia" --settings "$settings"; done | median)
base_ms=$(for _ in $(seq 10); do time_ms "$build/bench/bench_minimal_window"; done | median)
rm -f "$settings"
echo "startup: app ${app_ms} ms, minimal window ${base_ms} ms"
awk -v a="$app_ms" -v b="$base_ms" 'BEGIN { printf "ratio: %.2f (goal <= 1.5)\n", a / (b > 0 ? b : 1) }'
