#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a living mix costs: the real sonavia in a real X window (Xvfb) playing four pack sounds
# added as the cards' add buttons add them, window hidden, every layer drifting at the fast pace,
# coming and going every few seconds and placed off the middle (SONAVIA_BENCH_LIVING), against
# the same four with every option off, in the same run; all the app's threads over 20 s, from
# 20 s after its stream starts (once the sounds are decoded). The two alternate in each round,
# which starts with the other one each time, so a machine whose load drifts weighs on both.
# Goal: the living mix at most 1.05 times the plain one (median of the rounds' ratios).
#   BENCH_REPEAT (default 4) rounds; BENCH_SECONDS (default 20) seconds weighed.
set -euo pipefail
bench_dir=$(cd "$(dirname "$0")" && pwd)
source "$bench_dir/lib/playback_env.sh"
source "$bench_dir/lib/cpu.sh"
source "$bench_dir/lib/real_app.sh"
seconds=${BENCH_SECONDS:-20}
rounds=${BENCH_REPEAT:-4}
mix="Brown Noise,Campfire,Mountain Stream,Night Forest"

children=()
stop_children() { local p; for p in "${children[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done; children=(); }
trap 'stop_children; bench_cleanup' EXIT

# weigh_mix living|plain -> "NS WAKEUPS" of the hidden app playing the mix.
weigh_mix() {
  printf '[General]\nOnBoaerding=false\n' >"$BENCH_WORK/app.ini"
  local living=()
  [ "$1" = living ] && living=(SONAVIA_BENCH_LIVING=1)
  env -u QT_QPA_PLATFORM SONAVIA_BENCH_MIX="$mix" "${living[@]}" \
    "$app" --settings "$BENCH_WORK/app.ini" >"$BENCH_WORK/app.log" 2>&1 &
  local pid=$!
  children+=("$pid")
  await_app "$pid" 150
  sleep 2
  xdotool windowunmap "$app_window"
  sleep 18
  weigh "$pid" "$seconds"
  stop_children
}

ratios=()
for round in $(seq "$rounds"); do
  if [ $((round % 2)) -eq 1 ]; then
    read -r plain_ns plain_wake < <(weigh_mix plain)
    read -r living_ns living_wake < <(weigh_mix living)
  else
    read -r living_ns living_wake < <(weigh_mix living)
    read -r plain_ns plain_wake < <(weigh_mix plain)
  fi
  printf 'round %s, over %s s, hidden: living mix of 4 %s ms (%s wake-ups), plain mix of 4 %s ms (%s)\n' \
    "$round" "$seconds" "$(ms "$living_ns")" "$living_wake" "$(ms "$plain_ns")" "$plain_wake"
  ratios+=("$(ratio "$living_ns" "$plain_ns")")
done
echo "load while measured (other work on this machine weighs on it): $(uptime | sed 's/.*load average: //')"
echo "living / plain: $(spread "${ratios[@]}")"
echo "ratio: $(median "${ratios[@]}") (goal <= 1.05, hidden living mix of 4 against the same mix plain)"
