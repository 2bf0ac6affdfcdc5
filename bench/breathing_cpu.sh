#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# CPU while the breathing animation plays: the whole app, offscreen, with the breathing tab shown
# and an exercise running, against a bare LottieAnimation of the same "Breath" file (200 x 200,
# looping) in a minimal window of the same size, measured one after the other in this run.
# Each is measured for BENCH_SECONDS (30) after it has settled. Goal: at most 1.2 times the bare.
#
# bench_breathing (bench/bench_breathing.cpp) is the bench-only entry: "app" opens the breathing
# tab and starts a 5-minute exercise once the main content is up; "bare FILE" is the baseline.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${SONAVIA_BUILD_DIR:-$root/build}
bin=$build/bench/bench_breathing
seconds=${BENCH_SECONDS:-30}
animation=$root/assets/animations/Breath.json
tick=$(getconf CLK_TCK)
tmp=$(mktemp -d)
pid=
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$tmp"; }
trap cleanup EXIT

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# measure NAME READY_LINE ARGS...: prints the CPU share in percent of one core.
measure() {
  local name=$1 ready=$2
  shift 2
  # The onboarding was answered, so the splash hands over to the tab view after its intro.
  printf '[General]\nOnBoaerding=false\n' > "$tmp/$name.ini"
  "$bin" "$@" -platform offscreen --settings "$tmp/$name.ini" >"$tmp/$name.out" 2>&1 &
  pid=$!
  if [ -n "$ready" ]; then
    for _ in $(seq 1 300); do
      grep -q "$ready" "$tmp/$name.out" && break
      kill -0 "$pid" 2>/dev/null || { echo "$name exited early:" >&2; cat "$tmp/$name.out" >&2; exit 1; }
      sleep 0.1
    done
    grep -q "$ready" "$tmp/$name.out" || { echo "$name never got ready" >&2; exit 1; }
  fi
  sleep 3 # the card morph and the reveal settle; the window has drawn its first frames
  local t0 t1
  t0=$(cpu_ticks "$pid")
  sleep "$seconds"
  t1=$(cpu_ticks "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  awk -v d=$((t1 - t0)) -v hz="$tick" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * d / hz / s }'
}

bare=$(measure bare "" bare "$animation")
app=$(measure app "breathing tab open" app --minute 5)
echo "bare LottieAnimation: ${bare}% CPU over ${seconds} s"
echo "breathing tab (app):  ${app}% CPU over ${seconds} s"
awk -v a="$app" -v b="$bare" 'BEGIN { if (b <= 0) { print "ratio: n/a (baseline used no CPU)"; exit } printf "ratio: %.2f (goal <= 1.2)\n", a / b }'
