#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A real 120 s countdown on the system clock: from the first counted second to the end
# processing, against 120 s (goal: within 50 ms), beside a naively counted 1 s QTimer.
# Run from the build directory (scripts/bench does): bench/timer_drift.sh [seconds]
set -euo pipefail
build=${SONAVIA_BUILD_DIR:-$(pwd)}
exec "$build/bench/bench_timer_drift" "${1:-120}"
