#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Exit: how long the process lingers once it has been told to end.
#  1. Quit at the first frame (SONAVIA_QUIT_AFTER_FIRST_FRAME), offscreen: from the first frame to
#     the process's end, against the minimal Qt Quick window built beside it (bench_minimal_window).
#     The two run in turns, BENCH_REPEAT pairs (default 10); the ratio is the median of the pairs'
#     ratios, printed with their spread.
#  2. The media controls' Quit while a sound plays (the close fade, then the teardown), and while
#     nothing plays: from the call's answer to the process's end. A sound's close fade is allowed
#     (it is heard, so it must be waited for); the time past it is compared with the bare window's.
# A run that exits with an error fails the benchmark: a crash on the way out is not fast.
set -euo pipefail
bench_dir=$(cd "$(dirname "$0")" && pwd)
source "$bench_dir/lib/cpu.sh"
build=${SONAVIA_BUILD_DIR:?}
export QT_QPA_PLATFORM=offscreen
pairs=${BENCH_REPEAT:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
settings=$work/settings.ini
# What the close fade takes at most past the call: the lead before it and its length
# (PulseAudioOutput), with the wait for it to be heard.
fade_ms=${BENCH_FADE_MS:-70}

now_ns() { date +%s%N; }

fail_with_log() {
  echo "exit: $1" >&2
  tail -5 "$work/out.log" >&2
  exit 1
}

# command... -> milliseconds from its first frame to its end.
after_first_frame_ms() {
  local e status=0 first
  printf '[General]\nOnBoaerding=false\n' >"$settings"
  SONAVIA_QUIT_AFTER_FIRST_FRAME=1 "$@" >"$work/out.log" 2>&1 || status=$?
  e=$(now_ns)
  first=$(sed -n 's/^first frame at \([0-9]*\) ns$/\1/p' "$work/out.log")
  [ "$status" -eq 0 ] && [ -n "$first" ] || fail_with_log "$* exited with status $status${first:+ after its first frame}"
  echo $(((e - first) / 1000000))
}

mpris() { # method -> calls it on the running app's media controls
  gdbus call --session --dest org.mpris.MediaPlayer2.sonavia --object-path /org/mpris/MediaPlayer2 \
    --method "org.mpris.MediaPlayer2.$1" >/dev/null
}
playback_status() {
  gdbus call --session --dest org.mpris.MediaPlayer2.sonavia --object-path /org/mpris/MediaPlayer2 \
    --method org.freedesktop.DBus.Properties.Get org.mpris.MediaPlayer2.Player PlaybackStatus 2>/dev/null || true
}

# playing|idle -> milliseconds from the answer to the media controls' Quit to the app's end. The
# media controls offer Quit while "Keep playing when the window closes" is on.
mpris_quit_ms() {
  local pid s e status=0
  printf '[General]\nOnBoaerding=false\nkeepPlayingWhenWindowCloses=true\n' >"$settings"
  if [ "$1" = playing ]; then
    SONAVIA_BENCH_OPEN_SOUND="Brown Noise" "$build/src/sonavia" --settings "$settings" >"$work/out.log" 2>&1 &
  else
    "$build/src/sonavia" --settings "$settings" >"$work/out.log" 2>&1 &
  fi
  pid=$!
  for _ in $(seq 150); do
    if [ "$1" = playing ]; then
      playback_status | grep -q Playing && break
    else
      playback_status | grep -q . && break
    fi
    sleep 0.1
  done
  # Past the first start's fade in: the sound is heard at its full level.
  sleep 2
  kill -0 "$pid" 2>/dev/null || fail_with_log "the app ended before it was told to"
  mpris Quit
  s=$(now_ns)
  # An app that does not end is ended after 10 s, and the benchmark fails.
  (sleep 10 && kill "$pid" 2>/dev/null) &
  local watchdog=$!
  wait "$pid" || status=$?
  e=$(now_ns)
  kill "$watchdog" 2>/dev/null || true
  [ "$status" -eq 0 ] || fail_with_log "the app ended with status $status after Quit"
  echo $(((e - s) / 1000000))
}

after_first_frame_ms "$build/src/sonavia" --settings "$settings" >/dev/null # warm the disk cache
after_first_frame_ms "$build/bench/bench_minimal_window" >/dev/null
apps=() bases=() ratios=()
for _ in $(seq "$pairs"); do
  app=$(after_first_frame_ms "$build/src/sonavia" --settings "$settings")
  base=$(after_first_frame_ms "$build/bench/bench_minimal_window")
  apps+=("$app") bases+=("$base") ratios+=("$(ratio "$app" "$base")")
done
echo "first frame to exit: app $(spread "${apps[@]}") ms, minimal window $(spread "${bases[@]}") ms"
echo "pair ratios: $(spread "${ratios[@]}")"
base_median=$(median "${bases[@]}")

if [ -n "${PULSE_SERVER:-}${XDG_RUNTIME_DIR:-}" ] && pactl info >/dev/null 2>&1; then
  rounds=${BENCH_QUIT_REPEAT:-5}
  playing=() idle=()
  for _ in $(seq "$rounds"); do
    playing+=("$(mpris_quit_ms playing)")
    idle+=("$(mpris_quit_ms idle)")
  done
  over=$(median "${playing[@]}")
  echo "media controls' Quit: playing $(spread "${playing[@]}") ms, nothing playing $(spread "${idle[@]}") ms"
  echo "quit while playing, past the close fade ($fade_ms ms) / minimal window: $(ratio $((over > fade_ms ? over - fade_ms : 0)) "$base_median")"
  echo "quit with nothing playing / minimal window: $(ratio "$(median "${idle[@]}")" "$base_median")"
else
  echo "no sound server: the media controls' Quit was not measured"
fi
echo "ratio: $(median "${ratios[@]}") (first frame to exit against the minimal window; the quit overtakes the launch's own work, whose launch count is written on the way out)"
