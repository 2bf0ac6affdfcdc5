#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What mixing costs the audio thread, without the sound server: a minute of one sound, of four
# as loud as the pack's and of four loud ones, read from the mix as the output reads it, against
# one copy of the same minute out of the decoded loop (bench_mix_render).
#   BENCH_REPEAT (default 5) rounds; the figures are medians.
set -euo pipefail
build=${SONAVIA_BUILD_DIR:-$(pwd)}
exec "$build/bench/bench_mix_render" "${BENCH_REPEAT:-5}"
