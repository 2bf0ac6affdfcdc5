// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LevelPlannedSource.h"

#include <cstdint>

LevelPlannedSource::LevelPlannedSource(QIODevice *source, const QAudioFormat &format, QObject *parent)
    : QIODevice(parent)
    , m_source(source)
    , m_format(format)
{
    connect(source, &QIODevice::readyRead, this, &QIODevice::readyRead);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void LevelPlannedSource::planLevel(const QList<GainSchedule::Point> &msFromNow, qint64 heardFrame)
{
    // What is read next is the first frame a change can still reach.
    const qint64 from = m_framesRead;
    const auto frames = [this](qint64 ms) { return ms * m_format.sampleRate() / 1000; };
    // The plan is laid on what is heard, unless its first move is due sooner than the queue
    // plays out: then it starts from what is read next, late by the queue but as long as
    // planned, since a move squeezed into no time at all would be heard as a click.
    qint64 origin = heardFrame;
    for (const GainSchedule::Point &point : msFromNow) {
        if (point.position <= 0)
            continue;
        if (heardFrame + frames(point.position) < from)
            origin = from;
        break;
    }
    QList<GainSchedule::Point> points;
    for (const GainSchedule::Point &point : msFromNow)
        points.append({origin + frames(point.position), point.gain});
    m_level = m_level.continuedFrom(from, points);
}

qint64 LevelPlannedSource::bytesAvailable() const
{
    return (m_source ? m_source->bytesAvailable() : 0) + QIODevice::bytesAvailable();
}

qint64 LevelPlannedSource::readData(char *data, qint64 maxSize)
{
    const int frameBytes = m_format.bytesPerFrame();
    if (!m_source || frameBytes <= 0)
        return 0;
    // Whole frames only, so that every sample keeps its place on the level's timeline.
    const qint64 got = m_source->read(data, maxSize / frameBytes * frameBytes);
    if (got <= 0)
        return got;
    const qint64 frames = got / frameBytes;
    const int channels = m_format.channelCount();
    switch (m_format.sampleFormat()) {
    case QAudioFormat::UInt8:
        m_level.apply(reinterpret_cast<uint8_t *>(data), frames, channels, m_framesRead);
        break;
    case QAudioFormat::Int16:
        m_level.apply(reinterpret_cast<int16_t *>(data), frames, channels, m_framesRead);
        break;
    case QAudioFormat::Int32:
        m_level.apply(reinterpret_cast<int32_t *>(data), frames, channels, m_framesRead);
        break;
    case QAudioFormat::Float:
        m_level.apply(reinterpret_cast<float *>(data), frames, channels, m_framesRead);
        break;
    default:
        break;
    }
    m_framesRead += frames;
    return got;
}
