// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BreathTimeline.h"

using namespace std::chrono_literals;

// Turns a pattern into phase boundaries counted from zero. The constructor replaces a pattern
// whose cycle is not above zero, which keeps the later divisions by the cycle valid, and records
// each phase's offset. phaseAt() turns a time into an index, and phase() turns an index into
// boundaries.
BreathTimeline::BreathTimeline(const BreathPattern &pattern)
    : m_pattern(pattern.cycle() > 0ms ? pattern : BreathPattern::standard())
    , m_phases(m_pattern.phases())
{
    std::chrono::milliseconds offset{0};
    for (BreathPhase kind : m_phases) {
        m_offsets.append(offset);
        offset += m_pattern.length(kind);
    }
}

BreathTimeline::Phase BreathTimeline::phase(qint64 index) const
{
    const qint64 count = m_phases.size();
    const qint64 cycle = std::max<qint64>(index, 0) / count;
    const auto within = qsizetype(std::max<qint64>(index, 0) % count);
    Phase result;
    result.index = std::max<qint64>(index, 0);
    result.kind = m_phases.at(within);
    // With the standard pattern, index 3 is cycle 1, second phase: 10000 + 6000 = 16000 ms, ending
    // at 20000 ms.
    result.start = cycle * m_pattern.cycle() + m_offsets.at(within);
    result.end = result.start + m_pattern.length(result.kind);
    return result;
}

BreathTimeline::Phase BreathTimeline::phaseAt(std::chrono::milliseconds elapsed) const
{
    if (elapsed < 0ms)
        return phase(0);
    const qint64 cycle = elapsed / m_pattern.cycle();
    const auto within = elapsed % m_pattern.cycle();
    qint64 index = cycle * m_phases.size();
    for (qsizetype i = 1; i < m_offsets.size() && m_offsets.at(i) <= within; ++i)
        ++index;
    return phase(index);
}
