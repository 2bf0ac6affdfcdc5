// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The mix's loops run over every sample of every layer. Where the loader can choose between
// versions of a function (glibc's ifunc), they are also built for AVX2, which the machine's
// processor gets if it has it: it converts 16-bit samples to floats and back in one step where
// the baseline x86-64 takes several, and mixing costs about half (bench_mix_render). Both give the
// same samples: AVX2 alone brings no fused multiply-add, so every sum is rounded as before.
#if defined(__x86_64__) && defined(__linux__) && !defined(__ANDROID__) && (defined(__GNUC__) || defined(__clang__))
#define MIX_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define MIX_LOOP
#endif
