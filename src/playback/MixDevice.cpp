// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MixDevice.h"

#include "SoftLimiter.h"

#include <QMutexLocker>

#include <algorithm>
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

int MixDevice::addLayer(QIODevice *source, double gain, qint64 rampFrames, qint64 fromFrame)
{
    QMutexLocker locker(&m_lock);
    Layer layer;
    layer.id = m_nextId++;
    layer.source = source;
    const qint64 kept = qMax<qint64>(0, m_framesRead - m_historyFrames);
    layer.filledTo = fromFrame < 0 ? m_framesRead : qBound(kept, fromFrame, m_framesRead);
    layer.gain = rampFrom(GainSchedule::steady(0.0), layer.filledTo, gain, rampFrames);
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

qint64 MixDevice::pullSources(qint64 frames)
{
    qint64 advance = 0;
    std::vector<int> following;
    for (Layer &layer : m_layers) {
        qint64 got = 0;
        const bool lagging = layer.source && layer.filledTo < m_framesRead;
        if (layer.source && !lagging) {
            got = fillFromSource(layer, m_framesRead, frames);
            following.push_back(layer.id);
        } else if (!layer.source) {
            got = qMin<qint64>(frames, qint64(layer.tail.size() - size_t(layer.tailRead)) / channels);
            for (qint64 done = 0; done < got;) {
                const qint64 slot = (m_framesRead + done) % m_historyFrames;
                const qint64 span = qMin(got - done, m_historyFrames - slot);
                std::copy_n(layer.tail.data() + layer.tailRead, span * channels,
                            layer.history.data() + slot * channels);
                layer.tailRead += span * channels;
                done += span;
            }
        }
        // Silence for the rest of this read (a lagging layer's is filled in by catchUp).
        for (qint64 frame = got; frame < frames; ++frame) {
            qint16 *into = layer.history.data() + ((m_framesRead + frame) % m_historyFrames) * channels;
            std::fill(into, into + channels, qint16(0));
        }
        advance = qMax(advance, got);
    }
    for (int id : following)
        layer(id)->filledTo = m_framesRead + advance;
    // Silence written past the advance is overwritten by the next read.
    return advance;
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

qint64 MixDevice::renderLocked(qint64 from, qint64 frames, char *out) const
{
    auto *samples = reinterpret_cast<qint16 *>(out);
    std::fill(samples, samples + frames * channels, qint16(0));
    const qint64 kept = qMax<qint64>(0, m_framesRead - m_historyFrames);
    const qint64 begin = qBound(kept, from, m_framesRead);
    const qint64 end = qBound(begin, from + frames, m_framesRead);
    if (end <= begin)
        return frames;

    double reach = 0;
    for (const Layer &layer : m_layers)
        reach += peakGain(layer.gain);
    // Gains that cannot take the sum past full scale keep every sample exact.
    const bool exact = reach * peakGain(m_master) <= 1.0;

    std::vector<double> sum(size_t((end - begin) * channels), 0.0);
    for (const Layer &layer : m_layers) {
        const bool steady = steadyOver(layer.gain, begin, end);
        const double steadyGain = layer.gain.gainAt(begin);
        if (steady && steadyGain == 0.0)
            continue;
        // The frames lie in at most two runs of the ring; within a run, a steady gain is one
        // multiply-add per sample, which the compiler can vectorise (most of the time every
        // layer is steady, and this loop is most of what a playing mix costs).
        for (qint64 frame = begin; frame < end;) {
            const qint64 slot = frame % m_historyFrames;
            const qint64 run = qMin(end - frame, m_historyFrames - slot);
            const qint16 *in = layer.history.data() + slot * channels;
            double *to = sum.data() + (frame - begin) * channels;
            if (steady) {
                for (qint64 i = 0; i < run * channels; ++i)
                    to[i] += in[i] * steadyGain;
            } else {
                for (qint64 i = 0; i < run; ++i) {
                    const double gain = layer.gain.gainAt(frame + i);
                    for (int channel = 0; channel < channels; ++channel)
                        to[i * channels + channel] += in[i * channels + channel] * gain;
                }
            }
            frame += run;
        }
    }
    const bool masterSteady = steadyOver(m_master, begin, end);
    const double masterGain = m_master.gainAt(begin);
    qint16 *to = samples + (begin - from) * channels;
    for (qint64 frame = begin; frame < end; ++frame) {
        const double gain = (masterSteady ? masterGain : m_master.gainAt(frame)) / 32767.0;
        for (int channel = 0; channel < channels; ++channel) {
            const double value = sum[size_t((frame - begin) * channels + channel)] * gain;
            *to++ = exact ? SoftLimiter::convertExact(value) : SoftLimiter::limit(value);
        }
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
