#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# CPU time while a sound loops with no window (what is left when the window is hidden), against
# paplay playing the same decoded audio. The ratio is taken over 20 s of playback, from 2 s
# after the start (decoding and the players' start-up are over by then) to 22 s: the sum of the
# threads' run time from /proc/PID/task/*/schedstat. The whole runs, start-up included, are
# printed beside it: Qt and GStreamer take more to start than paplay takes for all 24 s.
set -euo pipefail
source "$(dirname "$0")/lib/playback_env.sh"

seconds=20
run=$((seconds + 4))
tone=$BENCH_WORK/tone.wav
long=$BENCH_WORK/long.wav
"$BENCH_PLAYBACK" tone "$tone" 2
"$BENCH_PLAYBACK" tone "$long" "$run"

run_ns() { # pid -> nanoseconds on CPU so far, all its threads
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d\n", s }'
}

total() { # name command... -> whole-run user+system seconds in $BENCH_WORK/name.total
  local name=$1; shift
  local TIMEFORMAT='%U %S'
  { time "$@" >/dev/null 2>&1; } 2>&1 | awk '{ printf "%.3f\n", $1 + $2 }' >"$BENCH_WORK/$name.total"
}

looping() { # name command... -> CPU nanoseconds from 2 s to 2 s + $seconds in $BENCH_WORK/name.looping
  local name=$1; shift
  "$@" >/dev/null 2>&1 &
  local pid=$! start end
  sleep 2; start=$(run_ns "$pid")
  sleep "$seconds"; end=$(run_ns "$pid")
  wait "$pid"
  echo "$((end - start))" >"$BENCH_WORK/$name.looping"
}

measure() {
  local name=$1; shift
  total "$name" "$@"
  looping "$name" "$@"
  printf "%s: %s ms CPU over %s s of playback; %s s CPU over the whole %s s run\n" "$name" \
    "$(awk '{ printf "%.2f", $1 / 1e6 }' "$BENCH_WORK/$name.looping")" "$seconds" \
    "$(cat "$BENCH_WORK/$name.total")" "$run"
}

# A fresh home has no GStreamer plugin registry yet; building it is a one-off, not playback.
"$BENCH_PLAYBACK" play looping "$tone" 0.5 >/dev/null 2>&1
measure "looping player" "$BENCH_PLAYBACK" play looping "$tone" "$run"
measure "paplay" paplay --device="$BENCH_SINK" "$long"
# The same with a sound of the pack (48 s, so no seam in the window, but decoded from MP3 and
# with the stream's first seconds in it), against paplay playing it decoded by ffmpeg.
pack=$(cd "$(dirname "$0")/.." && pwd)/assets/sounds/Brown+Noise.mp3
ffmpeg -loglevel error -y -i "$pack" -ar 44100 -ac 2 "$BENCH_WORK/pack.wav"
looping "pack sound" "$BENCH_PLAYBACK" play looping "$pack" "$run"
looping "paplay, pack sound" paplay --device="$BENCH_SINK" "$BENCH_WORK/pack.wav"
awk -v a="$(cat "$BENCH_WORK/pack sound.looping")" -v b="$(cat "$BENCH_WORK/paplay, pack sound.looping")" \
  'BEGIN { if (b > 0) printf "pack sound: %.2f ms vs paplay %.2f ms over %d s, ratio %.2f\n", a / 1e6, b / 1e6, '"$seconds"', a / b }'
awk -v a="$(cat "$BENCH_WORK/looping player.total")" -v b="$(cat "$BENCH_WORK/paplay.total")" \
  'BEGIN { if (b > 0) printf "whole-run ratio, start-up included: %.2f\n", a / b }'
awk -v a="$(cat "$BENCH_WORK/looping player.looping")" -v b="$(cat "$BENCH_WORK/paplay.looping")" \
  'BEGIN { printf "ratio: %.2f (goal <= 3)\n", (b > 0 ? a / b : 0) }'
