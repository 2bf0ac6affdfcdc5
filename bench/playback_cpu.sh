#!/usr/bin/env bash
# CPU time while a sound loops for 20 s with no window (what is left when the window is
# hidden), against paplay playing the same decoded audio for the same 20 s. Two figures each:
# the whole run (start-up and decoding included) and the steady state from 3 s to 18 s (sum of
# the threads' run time from /proc/PID/task/*/schedstat).
set -euo pipefail
source "$(dirname "$0")/lib/playback_env.sh"

seconds=20
tone=$BENCH_WORK/tone.wav
long=$BENCH_WORK/long.wav
"$BENCH_PLAYBACK" tone "$tone" 2
"$BENCH_PLAYBACK" tone "$long" "$seconds"

run_ns() { # pid -> nanoseconds on CPU so far, all its threads
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d\n", s }'
}

total() { # name command... -> whole-run user+system seconds in $BENCH_WORK/name.total
  local name=$1; shift
  local TIMEFORMAT='%U %S'
  { time "$@" >/dev/null 2>&1; } 2>&1 | awk '{ printf "%.3f\n", $1 + $2 }' >"$BENCH_WORK/$name.total"
}

steady() { # name command... -> CPU nanoseconds per second from 3 s to 18 s in $BENCH_WORK/name.steady
  local name=$1; shift
  "$@" >/dev/null 2>&1 &
  local pid=$! start end
  sleep 3; start=$(run_ns "$pid")
  sleep 15; end=$(run_ns "$pid")
  wait "$pid"
  echo "$(( (end - start) / 15 ))" >"$BENCH_WORK/$name.steady"
}

measure() {
  local name=$1; shift
  total "$name" "$@"
  steady "$name" "$@"
  printf "%s: %s s CPU over the whole %s s run, %s ms CPU per second of steady playback\n" "$name" \
    "$(cat "$BENCH_WORK/$name.total")" "$seconds" "$(awk '{ printf "%.3f", $1 / 1e6 }' "$BENCH_WORK/$name.steady")"
}

# A fresh home has no GStreamer plugin registry yet; building it is a one-off, not playback.
"$BENCH_PLAYBACK" play looping "$tone" 0.5 >/dev/null 2>&1
measure "looping player" "$BENCH_PLAYBACK" play looping "$tone" "$seconds"
measure "paplay" paplay --device="$BENCH_SINK" "$long"
app_total=$(cat "$BENCH_WORK/looping player.total")
base_total=$(cat "$BENCH_WORK/paplay.total")
awk -v a="$(cat "$BENCH_WORK/looping player.steady")" -v b="$(cat "$BENCH_WORK/paplay.steady")" \
  'BEGIN { if (b > 0) printf "steady-state ratio: %.1f\n", a / b }'
awk -v a="$app_total" -v b="$base_total" 'BEGIN { printf "ratio: %.2f (goal <= 3)\n", (b > 0 ? a / b : 0) }'
