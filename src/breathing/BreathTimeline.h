// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BreathPattern.h"

#include <chrono>

// Where every phase of an exercise falls, counted from the exercise's start. Each boundary is
// worked out from the start and the pattern alone (never by adding up the phases gone by), so
// the thousandth breath is as exact as the first.
class BreathTimeline {
public:
    struct Phase {
        qint64 index = 0; // 0 for the opening inhalation, then one more per phase
        BreathPhase kind = BreathPhase::Inhalation;
        std::chrono::milliseconds start{0};
        std::chrono::milliseconds end{0};
        std::chrono::milliseconds length() const { return end - start; }
    };

    // The pattern must have a phase of some length; one without is taken as the standard one.
    explicit BreathTimeline(const BreathPattern &pattern = BreathPattern::standard());

    const BreathPattern &pattern() const { return m_pattern; }
    Phase phase(qint64 index) const;
    // The phase under way at `elapsed` (a boundary belongs to the phase it begins).
    Phase phaseAt(std::chrono::milliseconds elapsed) const;

private:
    BreathPattern m_pattern;
    QList<BreathPhase> m_phases;
    QList<std::chrono::milliseconds> m_offsets; // start of each phase within a cycle
};
