// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// Brings a sum of layers back into 16 bits without wrapping or a hard clip: samples up to the
// knee (80 % of full scale) pass unchanged, above it they bend smoothly (with the same slope at
// the knee) towards full scale, which they never reach. Having no state, any stretch
// of a mix can be limited again on its own and gives the same samples.
namespace SoftLimiter {
constexpr double knee = 0.8;
// The knee as a 16-bit sample: a rounded sum under it needs no bend.
constexpr int kneeSample = int(knee * 32767.0);
// One sample, in full-scale units (1.0 is 32767), to a 16-bit sample.
qint16 limit(double sample);
// Samples that cannot pass full scale are converted exactly, with no bend at the knee.
qint16 convertExact(double sample);
// A block of sums in 16-bit units, whose rounded and clamped samples are already in out: those at
// or past the knee become limit(sum / 32767), sample for sample the same, the rest stay. One pass
// the compiler can vectorise, for a loud mix bends a good part of its samples.
void bendPastKnee(const float *sums, qint16 *out, qint64 count);
} // namespace SoftLimiter
