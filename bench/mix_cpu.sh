#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# CPU of a mix of four pack sounds as a person runs it: the real sonavia in a real X window
# (Xvfb), the four sounds added as the cards' add buttons add them, the window hidden; all its
# threads over 20 s. In the same run: the app playing one of them (Brown Noise) hidden, paplay
# playing that one decoded to WAV, and the tools a Linux user would reach for to hear the four
# at once: `sox -m` mixing the four to the sound server, and four paplay processes.
# The app is weighed twice, each time over the same seconds: from 4 s after its stream starts
# (the layers' sounds still decoding: a cost paid once when a mix starts) and the 20 s after
# that, playing; the goals are on the playing figures, the first ones are printed beside them.
# Beside paplay as it runs by default, paplay asking for the app's own buffer (14 s queued, refilled
# 6 s at a time): the least a client of the sound server costs at that buffer, the floor under
# the app's figures.
# Goals: the hidden mix at most 3 times paplay's one sound, at most 1.5 times the app's one.
#   BENCH_REPEAT (default 3) rounds; each prints its figures, the last lines the spread.
set -euo pipefail
bench_dir=$(cd "$(dirname "$0")" && pwd)
source "$bench_dir/lib/playback_env.sh"
source "$bench_dir/lib/cpu.sh"
source "$bench_dir/lib/real_app.sh"
command -v sox >/dev/null || { echo "sox is missing (scripts/install-deps)"; exit 1; }
seconds=${BENCH_SECONDS:-20}
rounds=${BENCH_REPEAT:-3}
sounds=("Brown Noise" "Campfire" "Mountain Stream" "Night Forest")
wavs=()
for sound in "${sounds[@]}"; do
  wav=$BENCH_WORK/${sound// /+}.wav
  ffmpeg -loglevel error -y -i "$root/assets/sounds/${sound// /+}.mp3" -ar 44100 -ac 2 "$wav"
  wavs+=("$wav")
done

children=()
stop_children() { local p; for p in "${children[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done; children=(); }
trap 'stop_children; bench_cleanup' EXIT

# The app in a real window playing the sounds named (comma-separated), then hidden: sets app_pid.
start_hidden_app() {
  printf '[General]\nOnBoaerding=false\n' >"$BENCH_WORK/app.ini"
  env -u QT_QPA_PLATFORM SONAVIA_BENCH_MIX="$1" \
    "$app" --settings "$BENCH_WORK/app.ini" >"$BENCH_WORK/app.log" 2>&1 &
  local pid=$!
  children+=("$pid")
  await_app "$pid" 150
  echo "streams of the app: $(pactl list short sink-inputs | wc -l)"
  sleep 2
  xdotool windowunmap "$app_window"
  sleep 2
  app_pid=$pid
}

# Sums the CPU of several processes over the same window.
weigh_all() {
  local out=() pid ns=0 wake=0 a b
  for pid in "$@"; do weigh "$pid" "$seconds" >"$BENCH_WORK/w.$pid" & out+=("$!"); done
  wait "${out[@]}"
  for pid in "$@"; do read -r a b <"$BENCH_WORK/w.$pid"; ns=$((ns + a)); wake=$((wake + b)); done
  echo "$ns $wake"
}

declare -a mix_paplay mix_one mix_sox mix_four start_one mix_floor one_floor
for round in $(seq "$rounds"); do
  start_hidden_app "$(IFS=,; echo "${sounds[*]}")"
  read -r mix_start_ns mix_start_wake < <(weigh "$app_pid" "$seconds")
  read -r mix_ns mix_wake < <(weigh "$app_pid" "$seconds")
  stop_children

  start_hidden_app "${sounds[0]}"
  read -r one_start_ns one_start_wake < <(weigh "$app_pid" "$seconds")
  read -r one_ns one_wake < <(weigh "$app_pid" "$seconds")
  stop_children

  paplay --device="$BENCH_SINK" "${wavs[0]}" >/dev/null 2>&1 &
  children+=("$!")
  sleep 2
  read -r paplay_ns paplay_wake < <(weigh "$!" "$seconds")
  stop_children

  paplay --device="$BENCH_SINK" --latency-msec=14000 --process-time-msec=6000 "${wavs[0]}" >/dev/null 2>&1 &
  children+=("$!")
  sleep 2
  read -r floor_ns floor_wake < <(weigh "$!" "$seconds")
  stop_children

  sox -q -m "${wavs[@]}" -t pulseaudio "$BENCH_SINK" >/dev/null 2>&1 &
  children+=("$!")
  sleep 2
  read -r sox_ns sox_wake < <(weigh "$!" "$seconds")
  stop_children

  pids=()
  for wav in "${wavs[@]}"; do
    paplay --device="$BENCH_SINK" "$wav" >/dev/null 2>&1 &
    children+=("$!") pids+=("$!")
  done
  sleep 2
  read -r four_ns four_wake < <(weigh_all "${pids[@]}")
  stop_children

  printf 'round %s, over %s s: app hidden, mix of 4 %s ms (%s wake-ups), one sound %s ms (%s); paplay one %s ms (%s), with the app'"'"'s buffer %s ms (%s); sox -m of 4 %s ms (%s); 4 paplay %s ms (%s); the app in the %s s before, decoding: mix of 4 %s ms (%s), one sound %s ms (%s)\n' \
    "$round" "$seconds" "$(ms "$mix_ns")" "$mix_wake" "$(ms "$one_ns")" "$one_wake" "$(ms "$paplay_ns")" "$paplay_wake" \
    "$(ms "$floor_ns")" "$floor_wake" \
    "$(ms "$sox_ns")" "$sox_wake" "$(ms "$four_ns")" "$four_wake" "$seconds" "$(ms "$mix_start_ns")" "$mix_start_wake" \
    "$(ms "$one_start_ns")" "$one_start_wake"
  mix_paplay+=("$(ratio "$mix_ns" "$paplay_ns")")
  mix_one+=("$(ratio "$mix_ns" "$one_ns")")
  mix_sox+=("$(ratio "$mix_ns" "$sox_ns")")
  mix_four+=("$(ratio "$mix_ns" "$four_ns")")
  start_one+=("$(ratio "$mix_start_ns" "$one_start_ns")")
  mix_floor+=("$(ratio "$mix_ns" "$floor_ns")")
  one_floor+=("$(ratio "$one_ns" "$floor_ns")")
done
echo "load while measured (other work on this machine weighs on it): $(uptime | sed 's/.*load average: //')"
echo "while decoding, mix of 4 / one sound: $(spread "${start_one[@]}")"
echo "mix of 4 hidden / sox -m of the 4: $(spread "${mix_sox[@]}"); / 4 paplay: $(spread "${mix_four[@]}")"
echo "against paplay with the app's buffer: mix of 4 $(spread "${mix_floor[@]}"), app one sound $(spread "${one_floor[@]}")"
echo "mix of 4 hidden / app one sound hidden: $(spread "${mix_one[@]}") (goal <= 1.5)"
median=$(median "${mix_paplay[@]}")
echo "ratio: $median (goal <= 3, hidden mix of 4 against paplay playing one)"
