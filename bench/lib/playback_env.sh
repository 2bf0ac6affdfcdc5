# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the playback benchmarks: finds bench_playback and makes sure a PulseAudio server
# with a null sink is there (starting one when none runs), then sets
#   BENCH_PLAYBACK  the helper executable
#   BENCH_SINK      the null sink that the players play into (also the default sink)
#   BENCH_WORK      a scratch folder, removed on exit
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
for candidate in "${BENCH_PLAYBACK:-}" "${SONAVIA_BUILD_DIR:-.}/bench/bench_playback" ./bench/bench_playback "$here/../../build/bench/bench_playback"; do
  if [ -n "$candidate" ] && [ -x "$candidate" ]; then BENCH_PLAYBACK=$(realpath "$candidate"); break; fi
done
[ -x "${BENCH_PLAYBACK:-}" ] || { echo "bench_playback is not built (cmake --build build)"; exit 1; }

BENCH_WORK=$(mktemp -d)
bench_cleanup() {
  [ -n "${bench_module:-}" ] && pactl unload-module "$bench_module" 2>/dev/null
  [ -n "${bench_old_default:-}" ] && pactl set-default-sink "$bench_old_default" 2>/dev/null
  [ -n "${bench_pulse_pid:-}" ] && kill "$bench_pulse_pid" 2>/dev/null
  rm -rf "$BENCH_WORK"
}
trap bench_cleanup EXIT

if ! pactl info >/dev/null 2>&1; then
  export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$BENCH_WORK/runtime}
  mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
  pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n \
    --load=module-native-protocol-unix --load=module-always-sink >"$BENCH_WORK/pulse.log" 2>&1 &
  bench_pulse_pid=$!
  for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl info >/dev/null 2>&1 || { echo "could not start PulseAudio"; cat "$BENCH_WORK/pulse.log"; exit 1; }
fi
if [ -n "${SONAVIA_TEST_NULL_SINK:-}" ]; then
  BENCH_SINK=$SONAVIA_TEST_NULL_SINK
else
  BENCH_SINK=sonavia_bench
  bench_module=$(pactl load-module module-null-sink sink_name=$BENCH_SINK rate=44100 channels=2)
fi
bench_old_default=$(pactl get-default-sink 2>/dev/null || true)
pactl set-default-sink "$BENCH_SINK"
pactl unload-module module-suspend-on-idle 2>/dev/null || true
export QT_QPA_PLATFORM=offscreen
