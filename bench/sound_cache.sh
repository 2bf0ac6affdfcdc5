#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sonavia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The kept sounds' folder after playing sounds totalling three times its limit (bench_sound_cache
# against the test HTTP server). BENCH_CACHE_LIMIT_MB (default 250, the smallest choice).
set -euo pipefail
build=${SONAVIA_BUILD_DIR:?}
"$build/bench/bench_sound_cache" "${SONAVIA_TEST_HTTP_URL:?run through scripts/bench}" "${SONAVIA_TEST_HTTP_ROOT:?}" \
  "${BENCH_CACHE_LIMIT_MB:-250}"
