// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Springs.h"

#include <cmath>
#include <numbers>

double Springs::springStep(double response, double dampingFraction, double seconds)
{
    const double omega = 2 * std::numbers::pi / response;
    const double zeta = dampingFraction;
    if (zeta >= 1.0)
        return 1 - std::exp(-omega * seconds) * (1 + omega * seconds);
    const double omegaD = omega * std::sqrt(1 - zeta * zeta);
    return 1 - std::exp(-zeta * omega * seconds) *
                   (std::cos(omegaD * seconds) + zeta * omega / omegaD * std::sin(omegaD * seconds));
}

double Springs::settleSeconds(double response, double dampingFraction)
{
    const double omega = 2 * std::numbers::pi / response;
    return std::log(1000.0) / (std::min(dampingFraction, 1.0) * omega);
}

namespace {

constexpr double StandardResponse = 0.55, StandardDamping = 0.825;
constexpr double TabResponse = 0.3, TabDamping = 0.5;

// QEasingCurve takes a plain function, so each spring has its own.
qreal standardCurve(qreal progress)
{
    return progress >= 1 ? 1
                         : Springs::springStep(StandardResponse, StandardDamping,
                                               progress * Springs::settleSeconds(StandardResponse, StandardDamping));
}

qreal tabCurve(qreal progress)
{
    return progress >= 1 ? 1
                         : Springs::springStep(TabResponse, TabDamping,
                                               progress * Springs::settleSeconds(TabResponse, TabDamping));
}

QEasingCurve custom(QEasingCurve::EasingFunction function)
{
    QEasingCurve curve;
    curve.setCustomType(function);
    return curve;
}

} // namespace

QEasingCurve Springs::standard()
{
    return custom(standardCurve);
}
int Springs::standardDuration()
{
    return int(std::lround(settleSeconds(StandardResponse, StandardDamping) * 1000));
}
QEasingCurve Springs::tab()
{
    return custom(tabCurve);
}
int Springs::tabDuration()
{
    return int(std::lround(settleSeconds(TabResponse, TabDamping) * 1000));
}
