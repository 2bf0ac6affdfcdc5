#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# CPU while the breathing animation plays: the whole app, offscreen, with the breathing tab shown
# and an exercise of the default pattern running, against a bare LottieAnimation of the same
# "Breath" file (200 x 200, looping) in a minimal window of the same size. The two run in turns,
# BENCH_REPEAT pairs (default 5), so load on the machine falls on both alike; each is weighed for
# BENCH_SECONDS (20) after it has settled. The ratio is the median of the pairs' ratios, printed
# with their spread and the machine's load. Goal: at most the bare animation's CPU (ratio <= 1.0).
#
# bench_breathing (bench/bench_breathing.cpp) is the bench-only entry: "app" opens the breathing
# tab and starts a 5-minute exercise once the main content is up; "bare FILE" is the baseline.
set -euo pipefail
source "$(dirname "$0")/lib/cpu.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
build=${SONAVIA_BUILD_DIR:-$root/build}
bin=$build/bench/bench_breathing
seconds=${BENCH_SECONDS:-20}
pairs=${BENCH_REPEAT:-5}
animation=$root/assets/animations/Breath.json
tmp=$(mktemp -d)
pid=
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$tmp"; }
trap cleanup EXIT

# measure NAME READY_LINE ARGS...: prints the CPU share in percent of one core.
measure() {
  local name=$1 ready=$2
  shift 2
  # The onboarding was answered, so the splash hands over to the tab view after its intro.
  printf '[General]\nOnBoaerding=false\n' >"$tmp/$name.ini"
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
  local used
  used=$(weigh "$pid" "$seconds")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  awk -v ns="${used% *}" -v s="$seconds" 'BEGIN { printf "%.2f", ns / 1e7 / s }'
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
apps=() bares=() ratios=()
for _ in $(seq "$pairs"); do
  bare=$(measure bare "" bare "$animation")
  app=$(measure app "breathing tab open" app --minute 5)
  bares+=("$bare") apps+=("$app") ratios+=("$(ratio "$app" "$bare")")
  echo "pair: bare ${bare}%, app ${app}%"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "bare LottieAnimation: $(spread "${bares[@]}") % CPU over ${seconds} s"
echo "breathing tab (app):  $(spread "${apps[@]}") % CPU over ${seconds} s"
echo "pair ratios: $(spread "${ratios[@]}")"
median=$(median "${ratios[@]}")
echo "ratio: $median (goal <= 1.0)"
