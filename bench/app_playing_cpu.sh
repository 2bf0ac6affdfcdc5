#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# CPU of the whole app as a person runs it: the real sonavia in a real X window (Xvfb), the
# embedded pack, "Brown Noise" playing in its player; then the window hidden (unmapped, as a
# window manager does when it is minimised or moved to another desktop). All its threads over
# 20 s each, against paplay playing the same sound decoded to WAV and mpv looping the MP3, in
# the same run. Goal: hidden at most 3 times paplay, and far below mpv.
#   BENCH_REPEAT (default 3) rounds; each prints its figures, the last lines the spread.
set -euo pipefail
bench_dir=$(cd "$(dirname "$0")" && pwd)
source "$bench_dir/lib/playback_env.sh"
source "$bench_dir/lib/cpu.sh"
source "$bench_dir/lib/real_app.sh"
command -v mpv >/dev/null || { echo "mpv is missing (scripts/install-deps)"; exit 1; }
seconds=${BENCH_SECONDS:-20}
rounds=${BENCH_REPEAT:-3}
sound="Brown Noise"
mp3=$root/assets/sounds/Brown+Noise.mp3
wav=$BENCH_WORK/brown.wav
ffmpeg -loglevel error -y -i "$mp3" -ar 44100 -ac 2 "$wav"

children=()
stop_children() { local p; for p in "${children[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done; children=(); }
trap 'stop_children; bench_cleanup' EXIT

# The app, in a real window, its player open and playing: sets app_pid and app_window.
start_app() {
  printf '[General]\nOnBoaerding=false\n' >"$BENCH_WORK/app.ini"
  env -u QT_QPA_PLATFORM SONAVIA_BENCH_OPEN_SOUND="$sound" \
    "$app" --settings "$BENCH_WORK/app.ini" >"$BENCH_WORK/app.log" 2>&1 &
  local pid=$!
  children+=("$pid")
  # The splash lets go after 4 s; the sound then opens and starts.
  await_app "$pid" 100
  app_pid=$pid
}

declare -a hidden_paplay hidden_mpv shown_mpv
for round in $(seq "$rounds"); do
  start_app
  pid=$app_pid
  sleep 2 # the player's opening and the first seconds of the stream are over
  read -r shown_ns shown_wake < <(weigh "$pid" "$seconds")
  xdotool windowunmap "$app_window"
  sleep 2
  read -r hidden_ns hidden_wake < <(weigh "$pid" "$seconds")
  stop_children

  paplay --device="$BENCH_SINK" "$wav" >/dev/null 2>&1 &
  children+=("$!")
  sleep 2
  read -r paplay_ns paplay_wake < <(weigh "$!" "$seconds")
  stop_children

  mpv --no-video --no-terminal --loop-file=inf "$mp3" >/dev/null 2>&1 &
  children+=("$!")
  sleep 2
  read -r mpv_ns mpv_wake < <(weigh "$!" "$seconds")
  stop_children

  printf 'round %s, over %s s: app shown with the player open %s ms (%s wake-ups), hidden %s ms (%s); paplay %s ms (%s); mpv %s ms (%s)\n' \
    "$round" "$seconds" "$(ms "$shown_ns")" "$shown_wake" "$(ms "$hidden_ns")" "$hidden_wake" \
    "$(ms "$paplay_ns")" "$paplay_wake" "$(ms "$mpv_ns")" "$mpv_wake"
  hidden_paplay+=("$(ratio "$hidden_ns" "$paplay_ns")")
  hidden_mpv+=("$(ratio "$hidden_ns" "$mpv_ns")")
  shown_mpv+=("$(ratio "$shown_ns" "$mpv_ns")")
done
# Where the hidden app's time goes, thread by thread (one more window of the same length).
start_app
xdotool windowunmap "$app_window"
sleep 2
echo "hidden app by thread over $seconds s:"
weigh_threads "$app_pid" "$seconds"
stop_children

echo "hidden / mpv: $(spread "${hidden_mpv[@]}")"
echo "shown with the player open / mpv: $(spread "${shown_mpv[@]}")"
echo "hidden / paplay: $(spread "${hidden_paplay[@]}")"
median=$(median "${hidden_paplay[@]}")
echo "ratio: $median (goal <= 3, hidden app against paplay)"
