#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Memory of a mix of long sounds as a person gets them: four ten-minute MP3s made now with an
# ordinary encoder (ffmpeg's LAME at 192 kb/s, from generated noise and tones), served by nginx
# on loopback and listed in a local catalogue file; the real sonavia in a real X window plays
# the four as a mix (added as the cards' add buttons add them). Its resident memory (VmRSS, and
# PSS from smaps_rollup) after 20 s, shown and then hidden, against the same app playing one
# 48 s pack sound (Brown Noise, served and listed the same way) in the same run.
# Goal: the mix at most 1.5 times the one pack sound (RSS, window shown).
#   BENCH_REPEAT (default 2) rounds; each prints its figures, the last lines the spread.
set -euo pipefail
bench_dir=$(cd "$(dirname "$0")" && pwd)
source "$bench_dir/lib/playback_env.sh"
source "$bench_dir/lib/cpu.sh"
source "$bench_dir/lib/real_app.sh"
http_base=${SONAVIA_TEST_HTTP_URL:-}
http_root=${SONAVIA_TEST_HTTP_ROOT:-}
[ -n "$http_base" ] || { echo "needs nginx on loopback: run through scripts/bench"; exit 1; }
seconds=${BENCH_SECONDS:-20}
rounds=${BENCH_REPEAT:-2}

# The long sounds: what a catalogue of ambient sounds holds (noise, a hum, a drone, wind-like
# noise), each ten minutes, encoded the way a person's own files would be.
folder=$http_root/bench-mix-memory
mkdir -p "$folder"
long=("Long Pink" "Long Brown" "Long Drone" "Long Wind")
sources=("anoisesrc=c=pink:a=0.3:d=600"
  "anoisesrc=c=brown:a=0.4:d=600"
  "aevalsrc=0.2*sin(2*PI*110*t)+0.1*sin(2*PI*165*t):d=600"
  "anoisesrc=c=white:a=0.1:d=600,lowpass=f=800")
for i in "${!long[@]}"; do
  ffmpeg -loglevel error -y -f lavfi -i "${sources[$i]}" -ar 44100 -ac 2 -c:a libmp3lame -b:a 192k \
    "$folder/${long[$i]// /+}.mp3"
done
cp "$root/assets/sounds/Brown+Noise.mp3" "$folder/Brown+Noise.mp3"
catalogue=$BENCH_WORK/catalogue.json
{
  printf '{"Sounds": [\n'
  for name in "${long[@]}"; do printf '  {"id": "%s", "Name": "%s"},\n' "${name// /-}" "$name"; done
  printf '  {"id": "brown-noise", "Name": "Brown Noise"}\n]}\n'
} >"$catalogue"
echo "ten-minute MP3s: $(du -ch "$folder"/Long+*.mp3 | tail -1 | cut -f1) in all"

children=()
stop_children() { local p; for p in "${children[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done; children=(); }
trap 'stop_children; rm -rf "$folder"; bench_cleanup' EXIT

kb() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/$3"; }

# The app in a real window playing the sounds named (comma-separated) from the bench catalogue:
# after some seconds shown, then hidden, prints "RSS PSS RSS-hidden PSS-hidden" in kB.
weigh_memory() {
  printf '[General]\nOnBoaerding=false\n' >"$BENCH_WORK/app.ini"
  env -u QT_QPA_PLATFORM SONAVIA_BENCH_MIX="$1" XDG_CACHE_HOME="$BENCH_WORK/cache" \
    "$app" --settings "$BENCH_WORK/app.ini" --catalogue "file://$catalogue" \
    --sound-base "${http_base}bench-mix-memory/" >"$BENCH_WORK/app.log" 2>&1 &
  local pid=$!
  children+=("$pid")
  await_app "$pid" 200
  sleep "$seconds"
  local rss pss
  rss=$(kb "$pid" VmRSS status) pss=$(kb "$pid" Pss smaps_rollup)
  xdotool windowunmap "$app_window"
  sleep 5
  echo "$rss $pss $(kb "$pid" VmRSS status) $(kb "$pid" Pss smaps_rollup)"
  stop_children
}

declare -a rss_ratio pss_ratio hidden_ratio
for round in $(seq "$rounds"); do
  read -r mix_rss mix_pss mix_hrss mix_hpss < <(weigh_memory "$(IFS=,; echo "${long[*]}")")
  read -r one_rss one_pss one_hrss one_hpss < <(weigh_memory "Brown Noise")
  [ -n "${mix_hpss:-}" ] && [ -n "${one_hpss:-}" ] || { echo "a run failed"; exit 1; }
  printf 'round %s, after %s s: mix of 4 ten-minute MP3s RSS %s kB, PSS %s kB (hidden %s, %s); one 48 s pack sound RSS %s kB, PSS %s kB (hidden %s, %s)\n' \
    "$round" "$seconds" "$mix_rss" "$mix_pss" "$mix_hrss" "$mix_hpss" "$one_rss" "$one_pss" "$one_hrss" "$one_hpss"
  rss_ratio+=("$(ratio "$mix_rss" "$one_rss")")
  pss_ratio+=("$(ratio "$mix_pss" "$one_pss")")
  hidden_ratio+=("$(ratio "$mix_hrss" "$one_hrss")")
done
echo "load while measured (other work on this machine weighs on it): $(uptime | sed 's/.*load average: //')"
echo "PSS, mix / one: $(spread "${pss_ratio[@]}")"
echo "RSS hidden, mix / one: $(spread "${hidden_ratio[@]}")"
echo "RSS shown, mix / one: $(spread "${rss_ratio[@]}")"
median=$(median "${rss_ratio[@]}")
echo "ratio: $median (goal <= 1.5, RSS of a mix of 4 ten-minute MP3s against one 48 s pack sound)"
