#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up: from exec to the first frame (each program tells when its first frame is on screen,
# SONAVIA_QUIT_AFTER_FIRST_FRAME, and then quits), offscreen, against a minimal Qt Quick window built
# beside it. The two run in turns (so load on the machine falls on both alike), BENCH_REPEAT
# pairs (default 10); the ratio is the median of the pairs' ratios, printed with their spread.
# A run that exits with an error fails the benchmark: a crash at start-up is not fast.
set -euo pipefail
source "$(dirname "$0")/lib/cpu.sh"
build=${SONAVIA_BUILD_DIR:?}
export QT_QPA_PLATFORM=offscreen SONAVIA_QUIT_AFTER_FIRST_FRAME=1
pairs=${BENCH_REPEAT:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
settings=$work/settings.ini
printf '[General]\nOnBoaerding=false\n' >"$settings"

time_ms() { # command... -> milliseconds from exec to the first frame; fails when the command does
  local s e status=0
  s=$(date +%s%N)
  "$@" >"$work/out.log" 2>&1 || status=$?
  e=$(sed -n 's/^first frame at \([0-9]*\) ns$/\1/p' "$work/out.log")
  if [ "$status" -ne 0 ] || [ -z "$e" ]; then
    echo "startup: $* exited with status $status${e:+}${e:- and told no first frame}" >&2
    tail -5 "$work/out.log" >&2
    return 1
  fi
  echo $(((e - s) / 1000000))
}

time_ms "$build/src/sonavia" --settings "$settings" >/dev/null # warm the disk cache
time_ms "$build/bench/bench_minimal_window" >/dev/null
apps=() bases=() ratios=()
for _ in $(seq "$pairs"); do
  app=$(time_ms "$build/src/sonavia" --settings "$settings")
  base=$(time_ms "$build/bench/bench_minimal_window")
  apps+=("$app") bases+=("$base") ratios+=("$(ratio "$app" "$base")")
done
echo "startup: app $(spread "${apps[@]}") ms, minimal window $(spread "${bases[@]}") ms"
echo "pair ratios: $(spread "${ratios[@]}")"
median=$(median "${ratios[@]}")
echo "ratio: $median (goal <= 1.25)"
