// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

#include <array>
#include <chrono>

// The phases of one breath, in the order they follow each other.
enum class BreathPhase { Inhalation, Hold, Exhalation, HoldAfter };

// One breathing rhythm: how long each phase of a breath lasts. A phase of length zero is
// skipped. Lengths are whole milliseconds, so every boundary of an exercise is exact.
struct BreathPattern {
    std::chrono::milliseconds inhalation{0};
    std::chrono::milliseconds hold{0};
    std::chrono::milliseconds exhalation{0};
    std::chrono::milliseconds holdAfter{0};

    std::chrono::milliseconds length(BreathPhase phase) const;
    std::chrono::milliseconds cycle() const { return inhalation + hold + exhalation + holdAfter; }
    // The phases this pattern goes through, without the ones of length zero.
    QList<BreathPhase> phases() const;

    friend bool operator==(const BreathPattern &, const BreathPattern &) = default;

    // The rhythm the tab has always had: six seconds in, four out.
    static BreathPattern standard();

    // A custom phase length is 0 (holds only) or 1 to 20 s in steps of half a second; the breaths
    // themselves last at least a second.
    static constexpr std::chrono::milliseconds CustomStep{500};
    static constexpr std::chrono::milliseconds CustomMinimum{1000};
    static constexpr std::chrono::milliseconds CustomMaximum{20000};
    static bool isValidCustomLength(BreathPhase phase, std::chrono::milliseconds length);
    // The nearest valid custom length for the phase.
    static std::chrono::milliseconds clampCustomLength(BreathPhase phase, std::chrono::milliseconds length);
    // The next valid custom length up (+1) or down (-1), staying at the ends.
    static std::chrono::milliseconds stepCustomLength(BreathPhase phase, std::chrono::milliseconds length,
                                                      int direction);
};

// The patterns offered on the start card, in their order; the first is the default.
struct NamedBreathPattern {
    // Stored in the preferences; never translated.
    const char *key;
    BreathPattern pattern;
};
const std::array<NamedBreathPattern, 4> &presetBreathPatterns();
// The key of the user's own pattern.
inline constexpr auto CustomBreathPatternKey = "custom";
