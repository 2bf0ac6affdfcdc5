// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoftLimiter.h"

#include <cmath>

namespace {
constexpr double fullScale = 32767.0;
}

qint16 SoftLimiter::limit(double sample)
{
    const double magnitude = std::abs(sample);
    if (magnitude <= knee)
        return convertExact(sample);
    const double headroom = 1.0 - knee;
    // Slope 1 at the knee like the straight part, then ever flatter: the sum still grows a
    // little with every layer (six full-scale layers reach 99.3 %), so loud mixes keep their
    // shape instead of flattening on a ceiling.
    const double over = magnitude - knee;
    const double bent = knee + headroom * over / (over + headroom);
    return qint16(std::lround(std::copysign(bent, sample) * fullScale));
}

qint16 SoftLimiter::convertExact(double sample)
{
    return qint16(std::lround(qBound(-32768.0, sample * fullScale, fullScale)));
}
