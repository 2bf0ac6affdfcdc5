#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Silence at the loop seam of one layer of a 3-sound mix: the real sonavia in a real X window
# plays, as a mix from a local catalogue, two noises and between them a 2 s tone made by
# bench_playback (the loop_seam tone, which never comes near zero) and encoded with an ordinary
# encoder (ffmpeg's LAME, 192 kb/s, with its gapless header). The tone is in the left channel
# only and the two noises in the right only, so the left channel of the null sink's monitor
# holds the tone layer's own samples while the others play beside it: every run of near-silent
# samples there is a gap at that layer's seam. The tone is the second layer (a layer of the mix
# with a player of its own, not the first sound), from a folder and over HTTP (nginx on
# loopback, as scripts/bench starts it), and, as a baseline in the same run, the same tone
# alone through bench_playback's looping player.
# Goal: 0 ms of silence at the seam (the longest silence found, the figure to keep).
#   BENCH_REPEAT (default 2) rounds of each.
set -euo pipefail
bench_dir=$(cd "$(dirname "$0")" && pwd)
source "$bench_dir/lib/playback_env.sh"
source "$bench_dir/lib/real_app.sh"
rounds=${BENCH_REPEAT:-2}
seconds=${BENCH_SECONDS:-9}

sounds=$BENCH_WORK/sounds
mkdir -p "$sounds"
"$BENCH_PLAYBACK" tone "$BENCH_WORK/tone.wav" 2
# Left: the tone; right: silence.
ffmpeg -loglevel error -y -i "$BENCH_WORK/tone.wav" -af "pan=stereo|c0=c0|c1=0*c1" -c:a libmp3lame -b:a 192k \
  "$sounds/Seam+Tone.mp3"
# Left: silence; right: a noise, one brown and one pink, 5 s each (they loop too).
ffmpeg -loglevel error -y -f lavfi -i "anoisesrc=c=brown:a=0.4:d=5" -ar 44100 -af "pan=stereo|c0=0*c0|c1=c0" \
  -c:a libmp3lame -b:a 192k "$sounds/Right+Brown.mp3"
ffmpeg -loglevel error -y -f lavfi -i "anoisesrc=c=pink:a=0.3:d=5" -ar 44100 -af "pan=stereo|c0=0*c0|c1=c0" \
  -c:a libmp3lame -b:a 192k "$sounds/Right+Pink.mp3"
printf '{"Sounds": [{"id": "right-brown", "Name": "Right Brown"}, {"id": "seam-tone", "Name": "Seam Tone"}, {"id": "right-pink", "Name": "Right Pink"}]}\n' \
  >"$BENCH_WORK/catalogue.json"
http_base=${SONAVIA_TEST_HTTP_URL:-}
http_root=${SONAVIA_TEST_HTTP_ROOT:-}
if [ -n "$http_root" ]; then
  mkdir -p "$http_root/bench-mix-seam"
  cp "$sounds"/*.mp3 "$http_root/bench-mix-seam/"
fi

children=()
stop_children() { local p; for p in "${children[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done; children=(); }
trap 'stop_children; [ -n "$http_root" ] && rm -rf "$http_root/bench-mix-seam"; bench_cleanup' EXIT

# The seams of the left channel of a recording (raw, s16le, stereo) -> $BENCH_WORK/NAME.seams
left_seams() {
  sox -t raw -e signed -b 16 -c 2 -r 44100 "$BENCH_WORK/$1.raw" -t raw -e signed -b 16 -c 2 -r 44100 \
    "$BENCH_WORK/$1.left.raw" remix 1 1
  "$BENCH_PLAYBACK" seams "$BENCH_WORK/$1.left.raw" >"$BENCH_WORK/$1.seams"
  rm -f "$BENCH_WORK/$1.raw" "$BENCH_WORK/$1.left.raw"
}
summary_of() { sed -n 's/^seams: \([0-9]*\) max_ms: \([0-9.]*\).*/\1 \2/p' "$BENCH_WORK/$1.seams"; }
heard() { sed -n 's/^sound: \([0-9.]*\) s$/\1/p' "$BENCH_WORK/$1.seams"; }
streams() { pactl list short sink-inputs | wc -l; }

# The app playing the three as a mix from the sound base given, recorded for some seconds once
# all three play: the seams of the tone's channel in $BENCH_WORK/NAME.seams.
record_mix() {
  local name=$1 base=$2
  printf '[General]\nOnBoaerding=false\n' >"$BENCH_WORK/app.ini"
  env -u QT_QPA_PLATFORM SONAVIA_BENCH_MIX="Right Brown,Seam Tone,Right Pink" XDG_CACHE_HOME="$BENCH_WORK/cache" \
    "$app" --settings "$BENCH_WORK/app.ini" --catalogue "file://$BENCH_WORK/catalogue.json" \
    --sound-base "$base" >"$BENCH_WORK/app.log" 2>&1 &
  local pid=$!
  children+=("$pid")
  for _ in $(seq 200); do
    [ "$(streams)" -gt 0 ] && break
    sleep 0.1
  done
  [ "$(streams)" -gt 0 ] || { echo "the app plays nothing"; cat "$BENCH_WORK/app.log"; exit 1; }
  # The layers join with a fade; the recording starts once they have, and holds several seams.
  sleep 1
  parec --raw --format=s16le --rate=44100 --channels=2 --latency-msec=10 -d "$BENCH_SINK.monitor" \
    >"$BENCH_WORK/$name.raw" &
  local rec=$!
  sleep "$seconds"
  kill "$rec"
  wait "$rec" 2>/dev/null || true
  echo "$name: streams of the app $(streams)"
  stop_children
  left_seams "$name"
}

worst=0
report() { # label name -> one line; keeps the worst. Fewer than two passes heard measure nothing.
  local s m
  read -r s m < <(summary_of "$2")
  printf '%-40s %s s heard, %s silences, longest %s ms\n' "$1" "$(heard "$2")" "$s" "$m"
  awk -v h="$(heard "$2")" 'BEGIN { exit !(h < 4) }' && { echo "the tone was not heard across a seam: no figure"; exit 1; }
  worst=$(awk -v a="$worst" -v b="$m" 'BEGIN { print (b > a ? b : a) }')
}

for round in $(seq "$rounds"); do
  record_mix "file.$round" "file://$sounds/"
  report "round $round, mix of 3, tone from a folder:" "file.$round"
  if [ -n "$http_base" ]; then
    record_mix "http.$round" "${http_base}bench-mix-seam/"
    report "round $round, mix of 3, tone over HTTP:" "http.$round"
  fi
done
[ -n "$http_base" ] || echo "(no HTTP server: SONAVIA_TEST_HTTP_URL unset, run through scripts/bench for the HTTP case)"

# Baseline: the same MP3 alone in the looping player, recorded the same way (from a second
# after it starts, so the output's opening fade is not in it) and its left channel checked alike.
"$BENCH_PLAYBACK" play looping "$sounds/Seam+Tone.mp3" "$((seconds + 5))" >/dev/null 2>&1 &
alone=$!
children+=("$alone")
for _ in $(seq 100); do
  [ "$(streams)" -gt 0 ] && break
  sleep 0.1
done
sleep 1
parec --raw --format=s16le --rate=44100 --channels=2 --latency-msec=10 -d "$BENCH_SINK.monitor" >"$BENCH_WORK/alone.raw" &
rec=$!
sleep "$seconds"
kill "$rec"
wait "$rec" 2>/dev/null || true
wait "$alone" || true
children=()
left_seams alone
alone_worst=$worst worst=0
report "the tone alone in the looping player:" alone
alone=$worst
worst=$alone_worst
echo "load while measured (other work on this machine weighs on it): $(uptime | sed 's/.*load average: //')"
echo "a layer of a mix of 3: longest silence at the seam $worst ms (goal 0 ms); the same sound alone $alone ms"
awk -v a="$worst" -v b="$alone" 'BEGIN {
  printf "ratio: %.3f (goal 0: longest silence at a layer'"'"'s seam in ms, the sound alone %.3f ms)\n", a, b }'
