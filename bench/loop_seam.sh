#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Silence at the loop seam: a 2-second tone loops three times while the null sink's monitor is
# recorded; every run of near-silent samples inside the recording is a gap. The app's looping
# player against QMediaPlayer restarting the same file (seek to zero and play at the end).
set -euo pipefail
source "$(dirname "$0")/lib/playback_env.sh"

tone=$BENCH_WORK/tone.wav
"$BENCH_PLAYBACK" tone "$tone" 2

measure() { # kind -> prints the analysis into $BENCH_WORK/kind.seams
  local kind=$1 raw=$BENCH_WORK/$1.raw
  parec --raw --format=s16le --rate=44100 --channels=2 --latency-msec=10 -d "$BENCH_SINK.monitor" >"$raw" &
  local rec=$!
  sleep 0.5
  "$BENCH_PLAYBACK" play "$kind" "$tone" 6.9 >"$BENCH_WORK/$kind.log" 2>&1
  sleep 0.3
  kill "$rec"; wait "$rec" 2>/dev/null || true
  "$BENCH_PLAYBACK" seams "$raw" | tee "$BENCH_WORK/$kind.seams"
}
summary() { sed -n 's/^seams: \([0-9]*\) max_ms: \([0-9.]*\).*/\1 \2/p' "$BENCH_WORK/$1.seams"; }

echo "== looping player (decoded once, looped in the sink)"
measure looping
read -r looping_seams looping_ms < <(summary looping)
# On this stack QMediaPlayer sometimes goes quiet after a restart while it reports that it plays;
# such a run shows no seam to measure, so the baseline is tried up to three times.
for attempt in 1 2 3; do
  echo "== QMediaPlayer, seek to zero and play at the end (run $attempt)"
  measure qmediaplayer
  read -r baseline_seams baseline_ms < <(summary qmediaplayer)
  [ "$baseline_seams" -gt 0 ] && break
done

# The sound pack is MP3: the same tone through lame, looped by the same player, shows whether
# the decoder trims the encoder's delay and padding at the seam.
if command -v lame >/dev/null; then
  lame --quiet -b 192 "$tone" "$BENCH_WORK/tone.mp3"
  echo "== looping player, the tone as MP3"
  tone_wav=$tone; tone=$BENCH_WORK/tone.mp3
  measure looping >/dev/null
  mv "$BENCH_WORK/looping.seams" "$BENCH_WORK/mp3.seams"
  tone=$tone_wav
  read -r mp3_seams mp3_ms < <(summary mp3)
  echo "looping player, MP3: $mp3_seams silences, longest $mp3_ms ms"
fi
echo "looping player: $looping_seams silences, longest $looping_ms ms"
echo "QMediaPlayer restart: $baseline_seams silences, longest $baseline_ms ms"
awk -v a="$looping_ms" -v b="$baseline_ms" 'BEGIN {
  printf "seam silence: %.3f ms (goal <= 1 ms) vs %.3f ms\n", a, b
  if (b > 0) printf "ratio: %.4f (goal <= %.4f, 1 ms against the baseline)\n", a / b, 1 / b
}'
