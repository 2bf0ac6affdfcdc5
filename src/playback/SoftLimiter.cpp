// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoftLimiter.h"

#include "MixLoop.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double fullScale = 32767.0;
constexpr double headroom = 1.0 - SoftLimiter::knee;

// Slope 1 at the knee like the straight part, then ever flatter: the sum still grows a little
// with every layer (six full-scale layers reach 99.3 %), so loud mixes keep their shape instead
// of flattening on a ceiling. over is how far the magnitude lies past the knee.
inline double bent(double over)
{
    return SoftLimiter::knee + headroom * over / (over + headroom);
}

// Half away from zero, as lround, for the magnitudes a 16-bit sample takes: adding the half is
// exact there, so the truncation gives lround's answer without a call per sample.
inline int rounded(double value)
{
    return int(value + std::copysign(0.5, value));
}
} // namespace

qint16 SoftLimiter::limit(double sample)
{
    const double magnitude = std::abs(sample);
    if (magnitude <= knee)
        return convertExact(sample);
    return qint16(std::lround(std::copysign(bent(magnitude - knee), sample) * fullScale));
}

qint16 SoftLimiter::convertExact(double sample)
{
    return qint16(std::lround(qBound(-32768.0, sample * fullScale, fullScale)));
}

namespace {

// Kept apart from the declared function: a function with versions for several processors must be
// declared so everywhere it is called from, and clang, unlike GCC, does not link a call made
// through a plain declaration to it.
MIX_LOOP void bendEachPastKnee(const float *sums, qint16 *out, qint64 count)
{
    // Both answers of limit() for every sample, then the one that applies: no branch, so the
    // loop runs on whole vectors.
    for (qint64 i = 0; i < count; ++i) {
        const double sample = double(sums[i]) / fullScale;
        const double magnitude = std::abs(sample);
        const double exact = std::clamp(sample * fullScale, -32768.0, fullScale);
        const double limited = std::copysign(bent(std::max(magnitude - SoftLimiter::knee, 0.0)), sample) * fullScale;
        const int value = rounded(magnitude <= SoftLimiter::knee ? exact : limited);
        out[i] = std::abs(int(out[i])) >= SoftLimiter::kneeSample ? qint16(value) : out[i];
    }
}

} // namespace

void SoftLimiter::bendPastKnee(const float *sums, qint16 *out, qint64 count)
{
    bendEachPastKnee(sums, out, count);
}
