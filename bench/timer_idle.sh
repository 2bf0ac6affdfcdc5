#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# CPU of the app on the timer tab of a shown window (offscreen), over 30 s: a running countdown
# against the same app idle on the same tab. Goal: at most 1.5 times, and under 1 % of a core.
# Run from the build directory (scripts/bench does): bench/timer_idle.sh [seconds]
# bench_timer_app opens the timer tab itself; SONAVIA_BENCH_MODE=run also starts a countdown.
set -euo pipefail
build=${SONAVIA_BUILD_DIR:-$(pwd)}
seconds=${1:-30}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

measure() {
    # The onboarding was answered, so the splash hands over to the tab view after its intro.
    printf '[General]\nOnBoaerding=false\n' > "$work/$1.ini"
    SONAVIA_BENCH_MODE=$1 SONAVIA_BENCH_SECONDS=$seconds QT_QPA_PLATFORM=offscreen \
        "$build/bench/bench_timer_app" --settings "$work/$1.ini" 2>"$work/$1.err" | grep '^cpu '
}

idle=$(measure idle)
run=$(measure run)
echo "idle on the timer tab: $idle"
echo "countdown running:     $run"
idle_s=$(awk '{print $2}' <<<"$idle")
run_s=$(awk '{print $2}' <<<"$run")
awk -v i="$idle_s" -v r="$run_s" -v s="$seconds" 'BEGIN {
    base = (i > 0.001 ? i : 0.001)
    pct = r / s * 100
    printf "ratio: %.2f (goal <= 1.5)\n", r / base
    printf "countdown cost: %.3f %% of a core (goal < 1 %%)\n", pct
}'
