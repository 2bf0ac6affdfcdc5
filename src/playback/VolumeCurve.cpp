// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VolumeCurve.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double loudnessExponent = 0.6;
}

double VolumeCurve::gainForPosition(double position)
{
    return std::pow(std::clamp(position, 0.0, 1.0), 1.0 / loudnessExponent);
}

// Undoes gainForPosition within [0, 1]: position 0.5 gives a gain of about 0.315, and 0.315 gives
// 0.5 back here.
double VolumeCurve::positionForGain(double gain)
{
    return std::pow(std::clamp(gain, 0.0, 1.0), loudnessExponent);
}
