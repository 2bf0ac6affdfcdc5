#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the CPU of a hidden mix goes, thread by thread: the real sonavia in an X window (Xvfb)
# playing the sounds named, hidden as in mix_cpu, weighed over the 20 s from the moment it is
# hidden (its added sounds still decoding) and over the 20 s after that (playing). Prints each
# thread's CPU and wake-ups, the page faults and how much of the app sits on huge pages. No
# ratio: this tells what the mix_cpu figures are made of.
#   bench/mix_threads.sh ["Sound,Sound,..."]  (default: the four sounds of mix_cpu)
set -euo pipefail
bench_dir=$(cd "$(dirname "$0")" && pwd)
source "$bench_dir/lib/playback_env.sh"
source "$bench_dir/lib/cpu.sh"
source "$bench_dir/lib/real_app.sh"
sounds=${1:-"Brown Noise,Campfire,Mountain Stream,Night Forest"}
seconds=${BENCH_SECONDS:-20}
printf '[General]\nOnBoaerding=false\n' >"$BENCH_WORK/app.ini"
env -u QT_QPA_PLATFORM SONAVIA_BENCH_MIX="$sounds" "$app" --settings "$BENCH_WORK/app.ini" >"$BENCH_WORK/app.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; bench_cleanup' EXIT
await_app "$pid" 150
sleep 2
xdotool windowunmap "$app_window"
faults() { awk '{ print $10 }' "/proc/$pid/stat"; }
for phase in "hidden, sounds still being taken in" "playing"; do
  before=$(faults)
  echo "$sounds, $phase, over $seconds s:"
  weigh_threads "$pid" "$seconds"
  echo "  minor page faults: $(($(faults) - before)); resident $(awk '/VmRSS/ { print $2 / 1024 " MB" }' "/proc/$pid/status"), on huge pages $(awk '/AnonHugePages/ { print $2 / 1024 " MB" }' "/proc/$pid/smaps_rollup")"
done
echo "load while measured: $(uptime | sed 's/.*load average: //')"
