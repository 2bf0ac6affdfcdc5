// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Mix.h"

#include <QtGlobal>

#include <array>
#include <limits>
#include <vector>

// What a layer's options do to its sound, as a function of the frame on the layer's own timeline
// (frames of the mix since the layer joined it): a level that multiplies the layer's gain (drift
// times now-and-then) and a gain per channel (placement). It is computed in the mix's render, so
// nothing wakes the interface thread when the level moves, and it is the same every time a frame
// is rendered again.
//
// Everything random comes from the seed (splitmix64): drift's periods and phases are drawn when
// it is made, the occurrences in order as the render reaches them. The same seed and options give
// the same sound, so a test knows when each change falls; two seeds never move in lock-step.
//
// Drift: the sum of three sines with periods around the pace's (about 8 min, 4 min or 2 min,
// then half and a quarter of it, each drawn within a third either side) and random phases, its
// spread widened toward the ends, gives a position between the low and the high fraction of the
// layer's slider; the level is that fraction through the slider's curve. It has no corner and
// its steepest slope is a few millionths of the range per frame: no step, no rhythm.
//
// Now and then: heard for a time drawn in [heardMin, heardMax], then resting for one in
// [restMin, restMax], and so on, starting heard at frame 0; each occurrence fades in and out over
// a quarter of it, at most 4 s (raised cosine). A sound of at most oneShotSeconds (whose length
// is told by setPass) is not looped then: each occurrence plays one whole pass of it, starting on
// a pass, at a level drawn in [0.7, 1].
//
// Placement: constant power, normalised at the centre, so a layer in the middle is untouched:
// left = sqrt(2) cos(a), right = sqrt(2) sin(a), a = (pan + 1) pi / 4.
class LayerMotion {
public:
    static constexpr double oneShotSeconds = 5;
    static constexpr double longestFadeSeconds = 4;
    static constexpr qint64 never = std::numeric_limits<qint64>::max();

    // A layer with no option: level 1 everywhere, both channels 1.
    LayerMotion() = default;
    LayerMotion(const LayerOptions &options, quint64 seed, int sampleRate);

    // From 0 to 1 as x goes from 0 to 1, with no slope at either end.
    static double raisedCosine(double x);

    bool isStill() const { return m_still; }
    const LayerOptions &options() const { return m_options; }
    // The level at frame of the layer's timeline (negative frames are the first one's).
    double levelAt(qint64 frame) const;
    float left() const { return m_left; }
    float right() const { return m_right; }
    // The highest level times the louder channel's gain.
    double peak() const;
    // The first frame after frame where the level has a corner (an occurrence's start, end or
    // fade's end), or never: between corners the level is smooth.
    qint64 nextCorner(qint64 frame) const;
    // Whether it wants to know the sound's pass (now and then, not yet told).
    bool wantsPass() const { return m_options.nowAndThen.on && m_passFrames < 0; }
    // The sound's pass is passFrames long and one starts at frame passStart of the layer's
    // timeline; a sound longer than oneShotSeconds (or 0: a sound too long to hold) loops as
    // heard.
    void setPass(qint64 passFrames, qint64 passStart);
    bool isOneShot() const { return m_passFrames > 0 && m_passFrames <= qint64(oneShotSeconds * m_rate); }

    struct Occurrence {
        qint64 start = 0; // frames of the layer's timeline
        qint64 end = 0;
        double level = 1; // of a one-shot
    };
    // The n-th occurrence as scheduled (a one-shot plays from the first pass at or after start).
    Occurrence occurrence(int n) const;

private:
    double driftAt(qint64 frame) const;
    double occurrenceLevelAt(qint64 frame) const;
    // The occurrence whose time (its heard time and the rest after it) holds frame.
    int occurrenceIndex(qint64 frame) const;
    void scheduleThrough(qint64 frame) const;
    // A one-shot's window for an occurrence: from the first pass at or after its start, one pass.
    Occurrence oneShotWindow(const Occurrence &occurrence) const;
    qint64 fadeFrames(const Occurrence &occurrence) const;
    double random() const;

    LayerOptions m_options;
    bool m_still = true;
    int m_rate = 44100;
    float m_left = 1;
    float m_right = 1;
    struct Wave {
        double radiansPerFrame = 0;
        double phase = 0;
        double amplitude = 0;
    };
    std::array<Wave, 3> m_waves{};
    qint64 m_passFrames = -1;
    qint64 m_passStart = 0;
    // The schedule so far, drawn as the render reaches it: each occurrence's start, end and
    // level, and when the rest after the last one ends.
    mutable quint64 m_state = 0;
    mutable std::vector<Occurrence> m_occurrences;
    mutable qint64 m_scheduledTo = 0;
};

// A seed for a layer from what names its sound (the catalogue's id, or its address): FNV-1a.
quint64 layerSeed(const QString &name);
