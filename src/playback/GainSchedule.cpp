// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GainSchedule.h"

// Keeps a gain curve as a list with at least one point, so that the first and last can be read
// without a check, and in strictly rising order of position, so that gainAt() never divides by
// zero.
GainSchedule GainSchedule::steady(double gain)
{
    GainSchedule schedule;
    schedule.m_points = {Point{0, gain}};
    return schedule;
}

double GainSchedule::gainAt(qint64 position) const
{
    if (position <= m_points.constFirst().position)
        return m_points.constFirst().gain;
    for (qsizetype i = 1; i < m_points.size(); ++i) {
        const Point &to = m_points.at(i);
        if (position >= to.position)
            continue;
        const Point &from = m_points.at(i - 1);
        const double progress = double(position - from.position) / double(to.position - from.position);
        // A quarter of the way, this gives 0.5 - 0.5 * cos(pi / 4), about 0.146.
        const double eased = 0.5 - 0.5 * std::cos(M_PI * progress);
        return from.gain + (to.gain - from.gain) * eased;
    }
    return m_points.constLast().gain;
}

GainSchedule GainSchedule::continuedFrom(qint64 position, const QList<Point> &points) const
{
    GainSchedule next;
    next.m_points = {Point{position, gainAt(position)}};
    for (const Point &point : points) {
        // Compared with the last point kept: from 100, points at 50, 200 and 150 leave 100 and
        // 200.
        if (point.position > next.m_points.constLast().position)
            next.m_points.append(point);
    }
    return next;
}

qint64 GainSchedule::settlesAt() const
{
    return m_points.constLast().position;
}

double GainSchedule::finalGain() const
{
    return m_points.constLast().gain;
}
