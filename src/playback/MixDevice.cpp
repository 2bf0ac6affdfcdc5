// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MixDevice.h"

#include "MixLoop.h"
#include "SampleLoop.h"
#include "SoftLimiter.h"

#include <QMutexLocker>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {
// The highest gain a schedule ever gives, which bounds what the mix can reach.
double peakGain(const GainSchedule &schedule)
{
    double peak = 0;
    for (const GainSchedule::Point &point : schedule.points())
        peak = qMax(peak, point.gain);
    return peak;
}

bool steadyOver(const GainSchedule &schedule, qint64 from, qint64 to)
{
    return from >= schedule.settlesAt() || to <= schedule.points().constFirst().position;
}

GainSchedule rampFrom(const GainSchedule &current, qint64 from, double gain, qint64 rampFrames)
{
    return current.continuedFrom(from, {GainSchedule::Point{from + qMax<qint64>(1, rampFrames), gain}});
}
} // namespace

MixDevice::MixDevice(qint64 historyFrames, QObject *parent)
    : QIODevice(parent)
    , m_historyFrames(qMax<qint64>(1, historyFrames))
{
    // Unbuffered: a read pulls exactly what the reader asks for, so framesRead() is what it has.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

MixDevice::~MixDevice() = default;

int MixDevice::addLayer(QIODevice *source, double gain, qint64 rampFrames, qint64 fromFrame, const LayerMotion &motion)
{
    QMutexLocker locker(&m_lock);
    Layer layer;
    layer.id = m_nextId++;
    layer.source = source;
    const qint64 kept = qMax<qint64>(0, m_framesRead - m_historyFrames);
    layer.filledTo = fromFrame < 0 ? m_framesRead : qBound(kept, fromFrame, m_framesRead);
    layer.gain = rampFrom(GainSchedule::steady(0.0), layer.filledTo, gain, rampFrames);
    layer.start = layer.filledTo;
    layer.motion = motion;
    layer.previousMotion = motion;
    layer.blendFrom = layer.start;
    layer.history.assign(size_t(m_historyFrames * channels), 0);
    m_layers.push_back(std::move(layer));
    connect(source, &QIODevice::readyRead, this, &MixDevice::wakeReader);
    locker.unlock();
    wakeReader();
    return m_layers.back().id;
}

void MixDevice::setLayerGain(int id, double gain, qint64 rampFrames, qint64 fromFrame)
{
    QMutexLocker locker(&m_lock);
    if (Layer *found = layer(id); found && found->endsAt < 0)
        found->gain = rampFrom(found->gain, fromFrame, gain, rampFrames);
}

void MixDevice::setLayerMotion(int id, const LayerMotion &motion, qint64 fromFrame, qint64 blendFrames)
{
    QMutexLocker locker(&m_lock);
    Layer *found = layer(id);
    if (!found || found->endsAt >= 0)
        return;
    found->previousMotion = found->motion;
    found->blendFrom = fromFrame;
    found->blendFrames = qMax<qint64>(1, blendFrames);
    found->motion = motion;
    if (found->passFrames >= 0 && found->motion.wantsPass())
        found->motion.setPass(found->passFrames, found->passStart);
}

qint64 MixDevice::layerStart(int id) const
{
    QMutexLocker locker(&m_lock);
    const auto found =
        std::find_if(m_layers.begin(), m_layers.end(), [id](const Layer &layer) { return layer.id == id; });
    return found == m_layers.end() ? -1 : found->start;
}

void MixDevice::setMasterGain(double gain, qint64 rampFrames, qint64 fromFrame)
{
    QMutexLocker locker(&m_lock);
    m_master = rampFrom(m_master, fromFrame, gain, rampFrames);
}

qint64 MixDevice::lagFrames(int id) const
{
    QMutexLocker locker(&m_lock);
    const auto found =
        std::find_if(m_layers.begin(), m_layers.end(), [id](const Layer &layer) { return layer.id == id; });
    return found == m_layers.end() || !found->source ? 0 : m_framesRead - found->filledTo;
}

qint64 MixDevice::catchUp(int id)
{
    QMutexLocker locker(&m_lock);
    Layer *found = layer(id);
    if (!found || !found->source || found->filledTo >= m_framesRead)
        return -1;
    const qint64 from = found->filledTo;
    found->filledTo += fillFromSource(*found, from, m_framesRead - from);
    return found->filledTo > from ? from : -1;
}

void MixDevice::detachLayer(int id, qint64 fadeFrames, qint64 fromFrame)
{
    QMutexLocker locker(&m_lock);
    Layer *found = layer(id);
    if (!found || !found->source)
        return;
    const qint64 kept = qMax<qint64>(0, m_framesRead - m_historyFrames);
    const qint64 from = fromFrame < 0 ? m_framesRead : qBound(kept, fromFrame, m_framesRead);
    fadeFrames = qMax<qint64>(0, fadeFrames);
    // What the fade needs beyond the frames read (none for a layer that still lags).
    const bool lagging = found->filledTo < m_framesRead;
    found->tail.assign(size_t(lagging ? 0 : qMax<qint64>(0, from + fadeFrames - m_framesRead) * channels), 0);
    qint64 got = 0;
    // With no fade the source is not touched: it may be gone already.
    if (fadeFrames > 0) {
        found->source->disconnect(this);
        got = qMax<qint64>(0, found->source->read(reinterpret_cast<char *>(found->tail.data()),
                                                  qint64(found->tail.size() * sizeof(qint16)))) /
              frameBytes;
    }
    found->tail.resize(size_t(got * channels));
    found->tailRead = 0;
    found->source = nullptr;
    found->endsAt = qMax(from, qMin(from + fadeFrames, m_framesRead + got));
    found->gain = found->gain.continuedFrom(from, {GainSchedule::Point{found->endsAt, 0.0}});
}

qint64 MixDevice::framesRead() const
{
    QMutexLocker locker(&m_lock);
    return m_framesRead;
}

int MixDevice::layerCount() const
{
    QMutexLocker locker(&m_lock);
    return int(std::count_if(m_layers.begin(), m_layers.end(), [](const Layer &layer) { return layer.endsAt < 0; }));
}

qint64 MixDevice::bytesAvailable() const
{
    QMutexLocker locker(&m_lock);
    qint64 available = 0;
    for (const Layer &layer : m_layers) {
        available = qMax(available, layer.source ? layer.source->bytesAvailable()
                                                 : qint64(layer.tail.size() - size_t(layer.tailRead)) * 2);
    }
    return qMin<qint64>(available, std::numeric_limits<int>::max()) + QIODevice::bytesAvailable();
}

qint64 MixDevice::render(qint64 from, qint64 frames, char *out) const
{
    QMutexLocker locker(&m_lock);
    return renderLocked(from, frames, out);
}

qint64 MixDevice::readData(char *data, qint64 maxSize)
{
    QMutexLocker locker(&m_lock);
    const qint64 from = m_framesRead;
    const qint64 frames = pullSources(qMin(maxSize / frameBytes, m_historyFrames));
    m_framesRead += frames;
    renderLocked(from, frames, data);
    dropEndedLayers();
    return frames * frameBytes;
}

template<typename Action> void MixDevice::forEachRun(qint64 first, qint64 frames, Action action) const
{
    for (qint64 done = 0; done < frames;) {
        const qint64 slot = (first + done) % m_historyFrames;
        const qint64 span = qMin(frames - done, m_historyFrames - slot);
        action(slot, span);
        done += span;
    }
}

qint64 MixDevice::pullSources(qint64 frames)
{
    qint64 advance = 0;
    for (Layer &layer : m_layers) {
        layer.pulled = 0;
        const bool lagging = layer.source && layer.filledTo < m_framesRead;
        if (layer.source && !lagging) {
            layer.pulled = fillFromSource(layer, m_framesRead, frames);
        } else if (!layer.source) {
            layer.pulled = qMin<qint64>(frames, qint64(layer.tail.size() - size_t(layer.tailRead)) / channels);
            forEachRun(m_framesRead, layer.pulled, [&](qint64 slot, qint64 span) {
                std::copy_n(layer.tail.data() + layer.tailRead, span * channels,
                            layer.history.data() + slot * channels);
                layer.tailRead += span * channels;
            });
        }
        advance = qMax(advance, layer.pulled);
    }
    for (Layer &layer : m_layers) {
        // Silence for the rest of the frames the mix advances (a lagging layer's is filled in by
        // catchUp); only those: a source still decoding wakes a read for each of its buffers.
        forEachRun(m_framesRead + layer.pulled, advance - layer.pulled, [&](qint64 slot, qint64 span) {
            std::fill_n(layer.history.data() + slot * channels, span * channels, qint16(0));
        });
        if (layer.source && layer.filledTo >= m_framesRead)
            layer.filledTo = m_framesRead + advance;
        if (layer.source && layer.motion.wantsPass())
            learnPass(layer);
    }
    return advance;
}

void MixDevice::learnPass(Layer &layer)
{
    // Only a sound held whole in a SampleLoop has passes the mix can count: the frame filledTo
    // holds the next one the loop reads, (bytesRead / frame) into its pass. Anything else loops
    // as heard.
    const auto *loop = qobject_cast<const SampleLoop *>(layer.source);
    if (loop && !loop->isFinished())
        return;
    const qint64 pass = loop && !loop->isBounded() ? loop->sampleBytes() / frameBytes : 0;
    layer.passFrames = pass;
    layer.passStart = pass > 0 ? layer.filledTo - layer.start - (loop->bytesRead() / frameBytes) % pass : 0;
    layer.motion.setPass(layer.passFrames, layer.passStart);
}

qint64 MixDevice::fillFromSource(Layer &layer, qint64 at, qint64 frames)
{
    qint64 got = 0;
    while (got < frames) {
        const qint64 slot = (at + got) % m_historyFrames;
        const qint64 span = qMin(frames - got, m_historyFrames - slot);
        qint16 *into = layer.history.data() + slot * channels;
        const qint64 read =
            qMax<qint64>(0, layer.source->read(reinterpret_cast<char *>(into), span * frameBytes)) / frameBytes;
        got += read;
        if (read < span)
            break;
    }
    return got;
}

MixDevice::ChannelGains MixDevice::motionGains(const Layer &layer, qint64 m)
{
    const auto gains = [&](const LayerMotion &motion) {
        const double level = motion.levelAt(m - layer.start);
        return ChannelGains{float(level * motion.left()), float(level * motion.right())};
    };
    const ChannelGains now = gains(layer.motion);
    if (m >= layer.blendFrom + layer.blendFrames)
        return now;
    const ChannelGains before = gains(layer.previousMotion);
    const auto share = float(LayerMotion::raisedCosine(double(m - layer.blendFrom) / double(layer.blendFrames)));
    return {before.left + (now.left - before.left) * share, before.right + (now.right - before.right) * share};
}

qint64 MixDevice::nextMotionCorner(const Layer &layer, qint64 m)
{
    const auto corner = [&](const LayerMotion &motion) {
        const qint64 next = motion.nextCorner(m - layer.start);
        return next == LayerMotion::never ? next : next + layer.start;
    };
    qint64 next = corner(layer.motion);
    if (m < layer.blendFrom + layer.blendFrames) {
        next = std::min(next, corner(layer.previousMotion));
        for (const qint64 edge : {layer.blendFrom, layer.blendFrom + layer.blendFrames}) {
            if (edge > m)
                next = std::min(next, edge);
        }
    }
    return next;
}

bool MixDevice::moves(const Layer &layer, qint64 first)
{
    return !layer.motion.isStill() || (first < layer.blendFrom + layer.blendFrames && !layer.previousMotion.isStill());
}

MIX_LOOP void MixDevice::sumMovingLayer(const Layer &layer, qint64 first, qint64 frames, float *sum) const
{
    const bool steady = steadyOver(layer.gain, first, first + frames);
    const auto steadyGain = float(layer.gain.gainAt(first));
    if (steady && steadyGain == 0.0f)
        return;
    // Between two corners the motion is smooth and moves little over a block (at most a few
    // thousandths of its range): each run goes straight from its first frame's gains to its
    // last's, and the next run starts from those unless a corner lies between, so the motion
    // costs about one evaluation a run, not one a frame.
    ChannelGains from = motionGains(layer, first);
    for (qint64 frame = first; frame < first + frames;) {
        const qint64 slot = frame % m_historyFrames;
        const qint64 corner = nextMotionCorner(layer, frame);
        const qint64 run = std::min({first + frames - frame, m_historyFrames - slot, corner - frame});
        const ChannelGains to = motionGains(layer, frame + run - 1);
        const float stepLeft = run > 1 ? (to.left - from.left) / float(run - 1) : 0.0f;
        const float stepRight = run > 1 ? (to.right - from.right) / float(run - 1) : 0.0f;
        const qint16 *in = layer.history.data() + slot * channels;
        float *out = sum + (frame - first) * channels;
        const bool silent = from.left == 0.0f && from.right == 0.0f && to.left == 0.0f && to.right == 0.0f;
        if (silent) {
            // A layer resting between two occurrences adds nothing: most of a come-and-go
            // layer's time costs no sum at all.
        } else if (steady) {
            // The gains of the run first, then one multiply-add per sample as in the plain sum.
            // The frame counts as floats come from a table: a conversion per frame kept the
            // compiler from vectorising the loop, which then cost more than all of the sums.
            static const auto offsets = [] {
                std::array<float, blockFrames> table{};
                for (size_t i = 0; i < table.size(); ++i)
                    table[i] = float(i);
                return table;
            }();
            const float left = from.left * steadyGain;
            const float right = from.right * steadyGain;
            const float leftStep = stepLeft * steadyGain;
            const float rightStep = stepRight * steadyGain;
            float gains[blockFrames * channels];
            for (qint64 i = 0; i < run; ++i) {
                gains[i * channels] = left + leftStep * offsets[size_t(i)];
                gains[i * channels + 1] = right + rightStep * offsets[size_t(i)];
            }
            for (qint64 i = 0; i < run * channels; ++i)
                out[i] += float(in[i]) * gains[i];
        } else {
            for (qint64 i = 0; i < run; ++i) {
                const auto gain = float(layer.gain.gainAt(frame + i));
                const auto at = float(i);
                out[i * channels] += float(in[i * channels]) * gain * (from.left + stepLeft * at);
                out[i * channels + 1] += float(in[i * channels + 1]) * gain * (from.right + stepRight * at);
            }
        }
        frame += run;
        // A corner is a step in the motion (a one-shot starting): the next run starts afresh.
        from = frame == corner ? motionGains(layer, frame) : to;
    }
}

MIX_LOOP void MixDevice::sumLayer(const Layer &layer, qint64 first, qint64 frames, float *sum) const
{
    if (moves(layer, first)) {
        sumMovingLayer(layer, first, frames, sum);
        return;
    }
    const bool steady = steadyOver(layer.gain, first, first + frames);
    const auto steadyGain = float(layer.gain.gainAt(first));
    if (steady && steadyGain == 0.0f)
        return;
    // The frames lie in at most two runs of the ring; within a run, a steady gain is one
    // multiply-add per sample, which the compiler vectorises (most of the time every layer is
    // steady, and this loop is most of what a playing mix costs).
    for (qint64 frame = first; frame < first + frames;) {
        const qint64 slot = frame % m_historyFrames;
        const qint64 run = qMin(first + frames - frame, m_historyFrames - slot);
        const qint16 *in = layer.history.data() + slot * channels;
        float *to = sum + (frame - first) * channels;
        if (steady) {
            for (qint64 i = 0; i < run * channels; ++i)
                to[i] += float(in[i]) * steadyGain;
        } else {
            for (qint64 i = 0; i < run; ++i) {
                const auto gain = float(layer.gain.gainAt(frame + i));
                for (int channel = 0; channel < channels; ++channel)
                    to[i * channels + channel] += float(in[i * channels + channel]) * gain;
            }
        }
        frame += run;
    }
}

MIX_LOOP void MixDevice::convert(float *sum, qint64 first, qint64 frames, bool exact, qint16 *out) const
{
    if (steadyOver(m_master, first, first + frames)) {
        const auto gain = float(m_master.gainAt(first));
        if (gain != 1.0f) {
            for (qint64 i = 0; i < frames * channels; ++i)
                sum[i] *= gain;
        }
    } else {
        for (qint64 frame = 0; frame < frames; ++frame) {
            const auto gain = float(m_master.gainAt(first + frame));
            for (int channel = 0; channel < channels; ++channel)
                sum[frame * channels + channel] *= gain;
        }
    }
    // Rounded half away from zero, as lround would, without a call per sample (the gains keep
    // a sum within six full-scale layers, far inside an int); the loudest sample tells whether
    // any of them needs the limiter's bend.
    int loudest = 0;
    for (qint64 i = 0; i < frames * channels; ++i) {
        const int rounded = int(sum[i] + std::copysign(0.5f, sum[i]));
        loudest = std::max(loudest, std::abs(rounded));
        out[i] = qint16(std::min(std::max(rounded, -32768), 32767));
    }
    if (!exact && loudest > SoftLimiter::kneeSample)
        SoftLimiter::bendPastKnee(sum, out, frames * channels);
}

qint64 MixDevice::renderLocked(qint64 from, qint64 frames, char *out) const
{
    auto *samples = reinterpret_cast<qint16 *>(out);
    const qint64 kept = qMax<qint64>(0, m_framesRead - m_historyFrames);
    // The frames asked for that are kept: [begin, end) within [from, from + frames).
    const qint64 begin = qBound(from, kept, from + frames);
    const qint64 end = qBound(begin, m_framesRead, from + frames);
    // Frames no longer kept, or not read yet, are silence.
    std::fill(samples, samples + (begin - from) * channels, qint16(0));
    std::fill(samples + (end - from) * channels, samples + frames * channels, qint16(0));
    if (end <= begin)
        return frames;

    double reach = 0;
    for (const Layer &layer : m_layers) {
        const bool blending = begin < layer.blendFrom + layer.blendFrames;
        reach += peakGain(layer.gain) * std::max(layer.motion.peak(), blending ? layer.previousMotion.peak() : 0.0);
    }
    // Gains that cannot take the sum past full scale keep every sample exact.
    const bool exact = reach * peakGain(m_master) <= 1.0;

    // A block at a time, summed in a buffer that stays in the cache: the audio thread mixes
    // seconds at each refill, and one pass over a heap buffer that size cost more than the sums.
    float sum[blockFrames * channels];
    for (qint64 block = begin; block < end; block += blockFrames) {
        const qint64 count = qMin<qint64>(blockFrames, end - block);
        std::fill_n(sum, count * channels, 0.0f);
        for (const Layer &layer : m_layers)
            sumLayer(layer, block, count, sum);
        convert(sum, block, count, exact, samples + (block - from) * channels);
    }
    return frames;
}

void MixDevice::dropEndedLayers()
{
    // A layer that has ended stays while its frames may still be rendered again.
    const qint64 kept = m_framesRead - m_historyFrames;
    std::erase_if(m_layers, [kept](const Layer &layer) { return layer.endsAt >= 0 && layer.endsAt <= kept; });
}

MixDevice::Layer *MixDevice::layer(int id)
{
    const auto found =
        std::find_if(m_layers.begin(), m_layers.end(), [id](const Layer &layer) { return layer.id == id; });
    return found == m_layers.end() ? nullptr : &*found;
}

void MixDevice::wakeReader()
{
    emit readyRead();
}
