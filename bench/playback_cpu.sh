#!/usr/bin/env bash
# CPU time while a sound loops for 20 s with no window (what is left when the window is
# hidden), against paplay playing the same decoded audio for the same 20 s.
set -euo pipefail
source "$(dirname "$0")/lib/playback_env.sh"

seconds=20
tone=$BENCH_WORK/tone.wav
long=$BENCH_WORK/long.wav
"$BENCH_PLAYBACK" tone "$tone" 2
"$BENCH_PLAYBACK" tone "$long" "$seconds"

cpu_of() { # command... -> user+system seconds of the command and its children
  local TIMEFORMAT='%U %S'
  { time "$@" >/dev/null 2>&1; } 2>&1 | awk '{ printf "%.3f\n", $1 + $2 }'
}

app=$(cpu_of "$BENCH_PLAYBACK" play looping "$tone" "$seconds")
base=$(cpu_of paplay --device="$BENCH_SINK" "$long")
echo "looping player, ${seconds} s: ${app} s CPU"
echo "paplay, same audio, ${seconds} s: ${base} s CPU"
awk -v a="$app" -v b="$base" 'BEGIN { printf "ratio: %.2f (goal <= 3)\n", (b > 0 ? a / b : 0) }'
