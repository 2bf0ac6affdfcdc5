// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LayerMotion.h"

#include "VolumeCurve.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// The middle length, in seconds, of the longest drift wave; the constructor draws the real one
// around it.
double paceSeconds(DriftPace pace)
{
    switch (pace) {
    case DriftPace::Slow:
        return 480;
    case DriftPace::Fast:
        return 120;
    case DriftPace::Medium:
        break;
    }
    return 240;
}

// splitmix64: a small generator whose every seed gives a good stream, the same on every machine.
quint64 nextRandom(quint64 &state)
{
    quint64 z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double unitRandom(quint64 &state)
{
    // The top 53 bits are as many as a double holds exactly, so the result lies in [0, 1) and
    // never rounds up to 1.
    return double(nextRandom(state) >> 11) * 0x1.0p-53;
}
} // namespace

double LayerMotion::raisedCosine(double x)
{
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
}

quint64 layerSeed(const QString &name)
{
    quint64 hash = 0xcbf29ce484222325ULL;
    for (const char byte : name.toUtf8()) {
        // Taken as unsigned, since the sign of char differs between platforms and would change the
        // seed.
        hash ^= quint8(byte);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// Everything below works from the bounded options, not the ones passed in. A rate below 1 counts
// as 1, which keeps the wave periods above zero.
LayerMotion::LayerMotion(const LayerOptions &options, quint64 seed, int sampleRate)
    : m_options(options.bounded())
    , m_still(m_options.isPlain())
    , m_rate(qMax(1, sampleRate))
{
    if (m_options.pan != 0) {
        // A pan of 0.5 gives an angle of about 1.178, so left is about 0.54 and right about 1.31.
        // The centre skips this and keeps exact ones.
        const double angle = (m_options.pan + 1) * std::numbers::pi / 4;
        m_left = float(std::numbers::sqrt2 * std::cos(angle));
        m_right = float(std::numbers::sqrt2 * std::sin(angle));
    }
    quint64 driftState = seed;
    const double base = paceSeconds(m_options.drift.pace);
    const std::array<double, 3> shares{1.0, 0.5, 0.25};
    for (size_t i = 0; i < m_waves.size(); ++i) {
        // The factor runs from 2/3 to 4/3, so a base of 240 s gives a first wave of 160 to 320 s.
        // The period is drawn before the phase; another order would change the sound of every
        // seed.
        const double period = base * shares[i] * (2.0 / 3 + unitRandom(driftState) * 2.0 / 3);
        m_waves[i] = {2 * std::numbers::pi / (period * m_rate), 2 * std::numbers::pi * unitRandom(driftState),
                      shares[i]};
    }
    // The occurrences draw from a stream of their own, so drift and now and then set together
    // move as each does alone.
    m_state = seed ^ 0x6a09e667f3bcc909ULL;
}

double LayerMotion::random() const
{
    return unitRandom(m_state);
}

double LayerMotion::driftAt(qint64 frame) const
{
    if (!m_options.drift.on)
        return 1;
    double sum = 0;
    double total = 0;
    for (const Wave &wave : m_waves) {
        sum += wave.amplitude * std::sin(wave.radiansPerFrame * double(frame) + wave.phase);
        total += wave.amplitude;
    }
    // A sum of sines spends most of its time near the middle; the sine of it spreads it out.
    const double spread = 0.5 + 0.5 * std::sin(std::numbers::pi / 2 * sum / total);
    // sum / total lies in [-1, 1], so spread lies in [0, 1] and the fraction stays between low and
    // high.
    const double fraction = m_options.drift.low + (m_options.drift.high - m_options.drift.low) * spread;
    return VolumeCurve::gainForPosition(fraction);
}

// Extends the schedule until the last rest ends beyond frame; what is already drawn stays as it
// is. Const callers change the mutable members through this, so one object must not be used from
// two threads at once. The loop needs each heard time and rest to come to at least one frame
// together.
void LayerMotion::scheduleThrough(qint64 frame) const
{
    const LayerOccurrences &ranges = m_options.nowAndThen;
    const auto draw = [this](double low, double high) { return low + (high - low) * random(); };
    while (m_scheduledTo <= frame) {
        Occurrence next;
        next.start = m_scheduledTo;
        next.end = next.start + qint64(draw(ranges.heardMin, ranges.heardMax) * m_rate);
        // Drawn for looped sounds too, so the random stream runs the same whether or not the sound
        // turns out to be a one-shot.
        next.level = draw(0.7, 1.0);
        m_occurrences.push_back(next);
        m_scheduledTo = next.end + qint64(draw(ranges.restMin, ranges.restMax) * m_rate);
    }
}

int LayerMotion::occurrenceIndex(qint64 frame) const
{
    scheduleThrough(frame);
    // Finds the first occurrence starting after frame, then steps back one: with starts at 0, 1000
    // and 2500, frame 1200 gives index 1, even if that occurrence is already resting.
    const auto after = std::upper_bound(m_occurrences.cbegin(), m_occurrences.cend(), frame,
                                        [](qint64 at, const Occurrence &occurrence) { return at < occurrence.start; });
    return int(std::max<qsizetype>(0, after - m_occurrences.cbegin() - 1));
}

LayerMotion::Occurrence LayerMotion::occurrence(int n) const
{
    // Asking for m_scheduledTo itself adds at least one occurrence each time, so this ends.
    while (qsizetype(m_occurrences.size()) <= n)
        scheduleThrough(m_scheduledTo);
    return m_occurrences.at(size_t(n));
}

LayerMotion::Occurrence LayerMotion::oneShotWindow(const Occurrence &occurrence) const
{
    // Heard and rest times are each longer than two passes, so windows never overlap.
    const qint64 sincePass = occurrence.start - m_passStart;
    // Rounds up to the next pass: with passes of 1000 frames from -300, an occurrence at 900 is
    // 1200 frames in, which makes 2 passes and a start at 1700.
    const qint64 passes = sincePass <= 0 ? 0 : (sincePass + m_passFrames - 1) / m_passFrames;
    const qint64 start = m_passStart + passes * m_passFrames;
    return {start, start + m_passFrames, occurrence.level};
}

qint64 LayerMotion::fadeFrames(const Occurrence &occurrence) const
{
    // A heard time of 10 s fades over 2.5 s; from 16 s on, the cap of 4 s applies.
    return std::min<qint64>((occurrence.end - occurrence.start) / 4, qint64(longestFadeSeconds * m_rate));
}

double LayerMotion::occurrenceLevelAt(qint64 frame) const
{
    if (!m_options.nowAndThen.on)
        return 1;
    // On a fresh schedule a negative frame would draw nothing, and the lookup below would reach
    // into an empty list.
    frame = std::max<qint64>(0, frame);
    const Occurrence &scheduled = m_occurrences.at(size_t(occurrenceIndex(frame)));
    if (isOneShot()) {
        const Occurrence window = oneShotWindow(scheduled);
        return frame >= window.start && frame < window.end ? window.level : 0.0;
    }
    if (frame >= scheduled.end)
        return 0;
    // An occurrence under four frames has a fade of 0, which would divide by zero.
    const double fade = double(std::max<qint64>(1, fadeFrames(scheduled)));
    // Each fade takes at most a quarter of the time, so the two never overlap and between them
    // both factors are 1.
    return raisedCosine(double(frame - scheduled.start) / fade) * raisedCosine(double(scheduled.end - frame) / fade);
}

double LayerMotion::levelAt(qint64 frame) const
{
    if (m_still)
        return 1;
    return driftAt(frame) * occurrenceLevelAt(frame);
}

double LayerMotion::peak() const
{
    // Occurrence levels never exceed 1, so they need no factor here.
    const double drift = m_options.drift.on ? VolumeCurve::gainForPosition(m_options.drift.high) : 1.0;
    return drift * std::max(m_left, m_right);
}

qint64 LayerMotion::nextCorner(qint64 frame) const
{
    if (!m_options.nowAndThen.on)
        return never;
    const qint64 from = std::max<qint64>(0, frame);
    const int index = occurrenceIndex(from);
    // The corners of this occurrence and the start of the next, the first one after frame.
    const Occurrence scheduled = m_occurrences.at(size_t(index));
    // This may grow the list and move its storage, which is why scheduled is a copy and not a
    // reference.
    const Occurrence following = occurrence(index + 1);
    std::array<qint64, 5> corners{};
    if (isOneShot()) {
        const Occurrence window = oneShotWindow(scheduled);
        corners = {window.start, window.end, oneShotWindow(following).start, never, never};
    } else {
        const qint64 fade = fadeFrames(scheduled);
        corners = {scheduled.start + fade, scheduled.end - fade, scheduled.end, following.start, never};
    }
    // never is the largest qint64, so the places filled with it cannot win the minimum.
    qint64 next = never;
    for (const qint64 corner : corners) {
        if (corner > frame)
            next = std::min(next, corner);
    }
    return next;
}

void LayerMotion::setPass(qint64 passFrames, qint64 passStart)
{
    // A stored 0 still counts as told, unlike the initial -1, so wantsPass() turns false while
    // isOneShot() stays false.
    m_passFrames = std::max<qint64>(0, passFrames);
    // Moves the start to a pass before frame 0, so the search in oneShotWindow() can count forward
    // from it: 1300 with passes of 1000 becomes -700.
    m_passStart = m_passFrames > 0 ? passStart % m_passFrames - m_passFrames : 0;
}
