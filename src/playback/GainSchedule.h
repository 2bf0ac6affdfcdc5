// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

// A gain that moves between levels at set moments: a list of points (position, gain) on one
// timeline, whose unit is the owner's (frames of a stream, milliseconds of a Clock). Before the
// first point the gain is the first point's, after the last it is the last's, and between two
// points it follows a raised cosine, which starts and ends with no slope: a fade never begins
// or ends with a corner the ear hears as a click.
//
// A change of plan keeps what is already heard: continuedFrom(position, points) holds the gain
// the old schedule has at that position and moves on to the new points from there, so a fade
// reversed half-way turns back from where it is.
class GainSchedule {
public:
    struct Point {
        qint64 position = 0;
        double gain = 1.0;
        friend bool operator==(const Point &, const Point &) = default;
    };

    // Full gain throughout.
    GainSchedule() = default;
    static GainSchedule steady(double gain);

    double gainAt(qint64 position) const;
    // The schedule from position on: the gain it has there, then each of points that lies after
    // it (in the order given; points at or before position are dropped).
    GainSchedule continuedFrom(qint64 position, const QList<Point> &points) const;
    // Where the gain stops changing; before the first point for a steady schedule.
    qint64 settlesAt() const;
    double finalGain() const;
    const QList<Point> &points() const { return m_points; }

    // Scales interleaved frames whose first frame is at position first, one position a frame.
    // silence is the sample value of no sound (128 for unsigned 8-bit, else 0).
    template<typename Sample> void apply(Sample *samples, qint64 frames, int channels, qint64 first) const;

private:
    QList<Point> m_points{Point{0, 1.0}};
};

template<typename Sample> void GainSchedule::apply(Sample *samples, qint64 frames, int channels, qint64 first) const
{
    constexpr double silence = std::is_same_v<Sample, uint8_t> ? 128.0 : 0.0;
    const auto scale = [&](qint64 frame, double gain) {
        for (int channel = 0; channel < channels; ++channel) {
            Sample &sample = samples[frame * channels + channel];
            const double scaled = silence + (double(sample) - silence) * gain;
            if constexpr (std::is_integral_v<Sample>)
                sample = Sample(std::lround(scaled));
            else
                sample = Sample(scaled);
        }
    };
    const qint64 movesFrom = m_points.constFirst().position;
    const qint64 settles = settlesAt();
    qint64 frame = 0;
    while (frame < frames) {
        const qint64 position = first + frame;
        if (position >= movesFrom && position < settles) {
            const qint64 end = qMin(frames, settles - first);
            for (; frame < end; ++frame)
                scale(frame, gainAt(first + frame));
            continue;
        }
        // A stretch where the gain holds: full gain leaves the samples as they are.
        const qint64 end = position < movesFrom ? qMin(frames, movesFrom - first) : frames;
        const double gain = gainAt(position);
        if (gain == 0.0) {
            std::fill(samples + frame * channels, samples + end * channels, Sample(silence));
        } else if (gain != 1.0) {
            for (qint64 f = frame; f < end; ++f)
                scale(f, gain);
        }
        frame = end;
    }
}
