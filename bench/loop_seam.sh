#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Silence at the loop seam: a 2-second tone loops three times while the null sink's monitor is
# recorded; every run of near-silent samples inside the recording is a gap. The app's looping
# player against QMediaPlayer restarting the same file (seek to zero and play at the end), and
# on files from ordinary MP3 encoders against mpv looping the same files, from a folder and over
# HTTP (nginx on loopback, as scripts/bench starts it). Then a 7-minute MP3 over HTTP, heard in
# real time across its seam through the mix (the app and mpv at once, each on a null sink of its
# own), and the resident memory of the player looping a 60-minute MP3 against the pack's 48 s
# Brown Noise.
set -euo pipefail
source "$(dirname "$0")/lib/playback_env.sh"

tone=$BENCH_WORK/tone.wav
"$BENCH_PLAYBACK" tone "$tone" 2

record() { # name command... -> the seams of what the command played, in $BENCH_WORK/name.seams
  record_on "$BENCH_SINK" "$@"
}
record_on() { # sink name command... -> as record, from that sink's monitor
  local sink=$1 name=$2 raw=$BENCH_WORK/$2.raw; shift 2
  parec --raw --format=s16le --rate=44100 --channels=2 --latency-msec=10 -d "$sink.monitor" >"$raw" &
  local rec=$!
  sleep 0.5
  "$@" >"$BENCH_WORK/$name.log" 2>&1 || true
  sleep 0.3
  kill "$rec"; wait "$rec" 2>/dev/null || true
  "$BENCH_PLAYBACK" seams "$raw" >"$BENCH_WORK/$name.seams"
  rm -f "$raw"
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
heard() { sed -n 's/^sound: \([0-9.]*\) s$/\1/p' "$BENCH_WORK/$1.seams"; }
compare() { # label kind address -> one line, the app against mpv; keeps the worst of each
  local label=$1 kind=$2 address=$3
  record "$kind.app" "$BENCH_PLAYBACK" play looping "$address" 6.9
  record "$kind.mpv" timeout -s INT 6.9 mpv --no-video --no-terminal --loop-file=inf "$address"
  read -r app_seams app_ms < <(summary_of "$kind.app")
  read -r mpv_seams mpv_ms < <(summary_of "$kind.mpv")
  printf '%-36s looping player: %s s heard, %s silences, longest %s ms; mpv: %s s heard, %s silences, longest %s ms\n' \
    "$label" "$(heard "$kind.app")" "$app_seams" "$app_ms" "$(heard "$kind.mpv")" "$mpv_seams" "$mpv_ms"
  worst=$(awk -v a="$worst" -v b="$app_ms" 'BEGIN { print (b > a ? b : a) }')
  worst_mpv=$(awk -v a="$worst_mpv" -v b="$mpv_ms" 'BEGIN { print (b > a ? b : a) }')
}
http_base=${SONAVIA_TEST_HTTP_URL:-}
http_root=${SONAVIA_TEST_HTTP_ROOT:-}
# The other formats of a person's own sounds, each from its own encoder: FLAC, Ogg Vorbis, Opus
# (48 kHz, with its pre-skip) and AAC in M4A (ffmpeg's, with its edit list).
flac -s -f -o "$BENCH_WORK/a440.flac" "$BENCH_WORK/a440.wav"
oggenc -Q -o "$BENCH_WORK/a440.ogg" "$BENCH_WORK/a440.wav"
opusenc --quiet "$BENCH_WORK/a440.wav" "$BENCH_WORK/a440.opus"
ffmpeg -loglevel error -y -i "$BENCH_WORK/a440.wav" -c:a aac -b:a 192k "$BENCH_WORK/a440.m4a"
formats="a440.flac a440.ogg a440.opus a440.m4a"
# BENCH_ONLY=formats: the files of every format and the 2-hour file's memory, without the QMediaPlayer
# baseline's reruns, the HTTP copies and the 7-minute real-time run.
only_formats=$([ "${BENCH_ONLY:-}" = formats ] && echo 1 || true)
names="a440.wav a440-ffmpeg-lame-cbr.mp3 a440-ffmpeg-lame-vbr.mp3 a440-lame.mp3 $formats"
for name in $names; do
  # Each file's recordings keep its extension in their names: a440.wav and a440.flac are two.
  compare "$name" "${name//./-}" "$BENCH_WORK/$name"
  if [ -n "$http_base" ] && [ -z "$only_formats" ]; then
    cp "$BENCH_WORK/$name" "$http_root/bench-$name"
    compare "$name over HTTP" "${name//./-}.http" "${http_base}bench-$name"
  fi
done
[ -n "$http_base" ] || echo "(no HTTP server: SONAVIA_TEST_HTTP_URL unset, run through scripts/bench for the HTTP cases)"

# A person's own 2-hour recording, played where it lies (Opus, the smallest of the formats to make
# at bench time), against the same 48 s pack sound played from a file: the player keeps 30 s of
# samples whatever the length.
ffmpeg -loglevel error -y -f lavfi -i "anoisesrc=color=pink:amplitude=0.2:sample_rate=48000:duration=7200" -ac 2 \
  -c:a libopus -b:a 48k "$BENCH_WORK/two-hours.opus"
file_rss_of() { "$BENCH_PLAYBACK" play looping "$1" 20 | sed -n 's/^VmRSS: \([0-9]*\) kB$/\1/p'; }
two_hours_kb=$(file_rss_of "$BENCH_WORK/two-hours.opus")
pack_file_kb=$(file_rss_of "$(cd "$(dirname "$0")/.." && pwd)/assets/sounds/Brown+Noise.mp3")
rm -f "$BENCH_WORK/two-hours.opus"
echo "resident memory after 20 s: 2-hour Opus file $two_hours_kb kB, 48 s pack sound $pack_file_kb kB"
awk -v a="$two_hours_kb" -v b="$pack_file_kb" 'BEGIN { printf "2-hour file memory ratio: %.3f (goal <= 1.3)\n", a / b }'

if [ -n "$http_base" ] && [ -z "$only_formats" ]; then
  # Seven minutes: over the old cap, so the player keeps the start and decodes the rest again for
  # each pass. Heard in real time across the seam, the app and mpv side by side on two sinks; the
  # app's player is a layer of the mix, as in the app, where a stream fed a little at a time once
  # ran dry and passed its sound over.
  "$BENCH_PLAYBACK" tone "$BENCH_WORK/long.wav" 420
  ffmpeg -loglevel error -y -i "$BENCH_WORK/long.wav" -c:a libmp3lame -b:a 192k "$http_root/bench-long.mp3"
  rm -f "$BENCH_WORK/long.wav"
  second_sink=sonavia_bench_mpv
  bench_second_module=$(pactl load-module module-null-sink sink_name=$second_sink rate=44100 channels=2)
  record "long.app" "$BENCH_PLAYBACK" play mix "${http_base}bench-long.mp3" 428 &
  app_run=$!
  PULSE_SINK=$second_sink record_on "$second_sink" "long.mpv" \
    timeout -s INT 428 mpv --no-video --no-terminal --loop-file=inf "${http_base}bench-long.mp3"
  wait "$app_run"
  pactl unload-module "$bench_second_module"
  read -r app_seams app_ms < <(summary_of "long.app")
  read -r mpv_seams mpv_ms < <(summary_of "long.mpv")
  printf '%-36s looping player: %s s heard, %s silences, longest %s ms; mpv: %s s heard, %s silences, longest %s ms\n' \
    "7-minute MP3 over HTTP" "$(heard long.app)" "$app_seams" "$app_ms" "$(heard long.mpv)" "$mpv_seams" "$mpv_ms"
  long_ms=$app_ms long_mpv_ms=$mpv_ms

  # Memory: an hour of the tone against the pack's Brown Noise, each looped for 20 s over HTTP.
  ffmpeg -loglevel error -y -f lavfi -i "aevalsrc=0.3*sin(2*PI*440*t):s=44100:d=3600" -ac 2 -c:a libmp3lame \
    -b:a 192k "$http_root/bench-hour.mp3"
  cp "$(cd "$(dirname "$0")/.." && pwd)/assets/sounds/Brown+Noise.mp3" "$http_root/bench-brown.mp3"
  rss_of() { "$BENCH_PLAYBACK" play looping "$1" 20 | sed -n 's/^VmRSS: \([0-9]*\) kB$/\1/p'; }
  hour_kb=$(rss_of "${http_base}bench-hour.mp3")
  pack_kb=$(rss_of "${http_base}bench-brown.mp3")
  echo "resident memory after 20 s: 60-minute MP3 $hour_kb kB, 48 s pack sound $pack_kb kB"
  awk -v a="$hour_kb" -v b="$pack_kb" 'BEGIN { printf "memory ratio: %.3f (goal <= 1.3)\n", a / b }'
  rm -f "$http_root"/bench-*
fi

echo "looping player, the bench tone (WAV): $looping_seams silences, longest $looping_ms ms"
echo "QMediaPlayer restart: $baseline_seams silences, longest $baseline_ms ms"
echo "ordinary encoders: longest seam silence $worst ms (goal <= 1 ms), mpv $worst_mpv ms"
[ -n "${long_ms:-}" ] && echo "7-minute MP3 over HTTP: longest silence $long_ms ms (goal <= 1 ms), mpv $long_mpv_ms ms"
awk -v a="$worst" -v b="$baseline_ms" 'BEGIN {
  if (b > 0) printf "ratio: %.4f (goal <= %.4f, 1 ms against QMediaPlayer restarting the file)\n", a / b, 1 / b
}'
