#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Silence at the loop seam: a 2-second tone loops three times while the null sink's monitor is
# recorded; every run of near-silent samples inside the recording is a gap. The app's looping
# player against QMediaPlayer restarting the same file (seek to zero and play at the end), and
# on files from ordinary MP3 encoders against mpv looping the same files.
set -euo pipefail
source "$(dirname "$0")/lib/playback_env.sh"

tone=$BENCH_WORK/tone.wav
"$BENCH_PLAYBACK" tone "$tone" 2

record() { # name command... -> the seams of what the command played, in $BENCH_WORK/name.seams
  local name=$1 raw=$BENCH_WORK/$1.raw; shift
  parec --raw --format=s16le --rate=44100 --channels=2 --latency-msec=10 -d "$BENCH_SINK.monitor" >"$raw" &
  local rec=$!
  sleep 0.5
  "$@" >"$BENCH_WORK/$name.log" 2>&1 || true
  sleep 0.3
  kill "$rec"; wait "$rec" 2>/dev/null || true
  "$BENCH_PLAYBACK" seams "$raw" >"$BENCH_WORK/$name.seams"
}
summary_of() { sed -n 's/^seams: \([0-9]*\) max_ms: \([0-9.]*\).*/\1 \2/p' "$BENCH_WORK/$1.seams"; }
measure() { # kind -> prints the analysis into $BENCH_WORK/kind.seams
  record "$1" "$BENCH_PLAYBACK" play "$1" "$tone" 6.9
  cat "$BENCH_WORK/$1.seams"
}
summary() { summary_of "$1"; }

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

# Files from ordinary encoders: a 2 s 440 Hz tone as WAV, through ffmpeg's LAME at 192 kb/s
# (CBR, Info header), ffmpeg's LAME in VBR (Xing header) and the lame tool itself; each loops
# through the same player and through mpv --loop-file=inf, recorded alike.
ffmpeg -loglevel error -y -f lavfi -i "aevalsrc=0.5*sin(2*PI*440*t):s=44100:d=2" -ac 2 "$BENCH_WORK/a440.wav"
ffmpeg -loglevel error -y -i "$BENCH_WORK/a440.wav" -c:a libmp3lame -b:a 192k "$BENCH_WORK/a440-ffmpeg-lame-cbr.mp3"
ffmpeg -loglevel error -y -i "$BENCH_WORK/a440.wav" -c:a libmp3lame -q:a 2 "$BENCH_WORK/a440-ffmpeg-lame-vbr.mp3"
lame --quiet -b 192 "$BENCH_WORK/a440.wav" "$BENCH_WORK/a440-lame.mp3"
worst=0 worst_mpv=0
for name in a440.wav a440-ffmpeg-lame-cbr.mp3 a440-ffmpeg-lame-vbr.mp3 a440-lame.mp3; do
  file=$BENCH_WORK/$name kind=${name%.*}
  record "$kind.app" "$BENCH_PLAYBACK" play looping "$file" 6.9
  record "$kind.mpv" timeout -s INT 6.9 mpv --no-video --no-terminal --loop-file=inf "$file"
  read -r app_seams app_ms < <(summary_of "$kind.app")
  read -r mpv_seams mpv_ms < <(summary_of "$kind.mpv")
  heard() { sed -n 's/^sound: \([0-9.]*\) s$/\1/p' "$BENCH_WORK/$1.seams"; }
  printf '%-25s looping player: %s s heard, %s silences, longest %s ms; mpv: %s s heard, %s silences, longest %s ms\n' \
    "$name" "$(heard "$kind.app")" "$app_seams" "$app_ms" "$(heard "$kind.mpv")" "$mpv_seams" "$mpv_ms"
  worst=$(awk -v a="$worst" -v b="$app_ms" 'BEGIN { print (b > a ? b : a) }')
  worst_mpv=$(awk -v a="$worst_mpv" -v b="$mpv_ms" 'BEGIN { print (b > a ? b : a) }')
done

echo "looping player, the bench tone (WAV): $looping_seams silences, longest $looping_ms ms"
echo "QMediaPlayer restart: $baseline_seams silences, longest $baseline_ms ms"
echo "ordinary encoders: longest seam silence $worst ms (goal <= 1 ms), mpv $worst_mpv ms"
awk -v a="$worst" -v b="$baseline_ms" 'BEGIN {
  if (b > 0) printf "ratio: %.4f (goal <= %.4f, 1 ms against QMediaPlayer restarting the file)\n", a / b, 1 / b
}'
