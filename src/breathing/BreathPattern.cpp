// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BreathPattern.h"

#include <algorithm>

using namespace std::chrono_literals;

// Answers questions about a breathing rhythm and keeps custom phase lengths on their allowed grid.
// Phases of length zero drop out of phases(), which BreathTimeline builds on. Stepping clamps its
// input first, so its result passes isValidCustomLength() whatever length came in.
std::chrono::milliseconds BreathPattern::length(BreathPhase phase) const
{
    switch (phase) {
    case BreathPhase::Inhalation:
        return inhalation;
    case BreathPhase::Hold:
        return hold;
    case BreathPhase::Exhalation:
        return exhalation;
    case BreathPhase::HoldAfter:
        return holdAfter;
    }
    return 0ms;
}

QList<BreathPhase> BreathPattern::phases() const
{
    QList<BreathPhase> result;
    for (BreathPhase phase :
         {BreathPhase::Inhalation, BreathPhase::Hold, BreathPhase::Exhalation, BreathPhase::HoldAfter})
        if (length(phase) > 0ms)
            result.append(phase);
    return result;
}

BreathPattern BreathPattern::standard()
{
    return {6000ms, 0ms, 4000ms, 0ms};
}

namespace {

bool isBreath(BreathPhase phase)
{
    return phase == BreathPhase::Inhalation || phase == BreathPhase::Exhalation;
}

} // namespace

bool BreathPattern::isValidCustomLength(BreathPhase phase, std::chrono::milliseconds length)
{
    if (length == 0ms)
        return !isBreath(phase);
    // 1250 ms lies within the range but is refused, because 1250 % 500 leaves 250.
    return length >= CustomMinimum && length <= CustomMaximum && length % CustomStep == 0ms;
}

// Adding half a step before the integer division sends ties upwards: 1249 gives 1499 / 500 = 2, so
// 1000 ms, while 1250 gives 3, so 1500 ms.
std::chrono::milliseconds BreathPattern::clampCustomLength(BreathPhase phase, std::chrono::milliseconds length)
{
    // Round to the nearest half second first, then into the allowed range; a hold shorter than
    // half the smallest length is no hold at all.
    const auto rounded =
        std::chrono::milliseconds((length.count() + CustomStep.count() / 2) / CustomStep.count() * CustomStep.count());
    if (!isBreath(phase) && rounded < CustomMinimum / 2)
        return 0ms;
    return std::clamp(rounded, CustomMinimum, CustomMaximum);
}

std::chrono::milliseconds BreathPattern::stepCustomLength(BreathPhase phase, std::chrono::milliseconds length,
                                                          int direction)
{
    const auto current = clampCustomLength(phase, length);
    // A hold leaves zero by jumping straight to 1000 ms, since 500 ms is not a valid length.
    if (direction > 0)
        return current == 0ms ? CustomMinimum : std::min(current + CustomStep, CustomMaximum);
    // Only a hold can step down from the minimum to zero; a breath stays at 1000 ms through the
    // std::max below.
    if (current == CustomMinimum && !isBreath(phase))
        return 0ms;
    return current == 0ms ? 0ms : std::max(current - CustomStep, CustomMinimum);
}

const std::array<NamedBreathPattern, 4> &presetBreathPatterns()
{
    static const std::array<NamedBreathPattern, 4> patterns{{
        {"standard", BreathPattern::standard()},
        {"4-7-8", {4000ms, 7000ms, 8000ms, 0ms}},
        {"box", {4000ms, 4000ms, 4000ms, 4000ms}},
        // About 5.5 breaths a minute.
        {"resonant", {5500ms, 0ms, 5500ms, 0ms}},
    }};
    return patterns;
}
