// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CueSource.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

// Decodes a WAVE file into a format and samples, and plays samples out once through a read-only
// device. CueSound::fromWave() walks the file's chunks and yields an invalid sound if it finds no
// usable data; a CueSource opens itself on construction and moves m_position forward with each
// read.
CueSource::CueSource(QByteArray samples, QObject *parent)
    : QIODevice(parent)
    , m_samples(std::move(samples))
{
    open(QIODevice::ReadOnly);
}

qint64 CueSource::readData(char *data, qint64 maxSize)
{
    const qint64 count = std::min(maxSize, m_samples.size() - m_position);
    if (count <= 0)
        return 0;
    std::memcpy(data, m_samples.constData() + m_position, size_t(count));
    m_position += count;
    return count;
}

qint64 CueSound::durationMs() const
{
    const int frameBytes = format.bytesPerFrame();
    if (frameBytes <= 0 || format.sampleRate() <= 0)
        return 0;
    // Adding half the rate rounds to the nearest millisecond: 12 frames at 8000 Hz last 1.5 ms and
    // give 2.
    return (samples.size() / frameBytes * 1000 + format.sampleRate() / 2) / format.sampleRate();
}

CueSound CueSound::fromWave(const QByteArray &file)
{
    CueSound sound;
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return sound;
    bool formatSeen = false;
    // Chunks: a four-letter id, a little-endian size, the body padded to an even length.
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        const qsizetype body = at + 8;
        // A chunk claiming more bytes than remain ends the decoding, so later reads stay inside
        // the file.
        if (qint64(size) > file.size() - body)
            return {};
        // Sixteen bytes cover the last field read, two bytes at offset 14.
        if (id == "fmt " && size >= 16) {
            const auto *p = file.constData() + body;
            const quint16 encoding = qFromLittleEndian<quint16>(p);
            const quint16 channels = qFromLittleEndian<quint16>(p + 2);
            const quint32 rate = qFromLittleEndian<quint32>(p + 4);
            const quint16 bits = qFromLittleEndian<quint16>(p + 14);
            if (encoding != 1 || bits != 16 || channels < 1 || channels > 2 || rate < 8000 || rate > 192000)
                return {};
            sound.format.setSampleRate(int(rate));
            sound.format.setChannelCount(channels);
            sound.format.setSampleFormat(QAudioFormat::Int16);
            formatSeen = true;
        } else if (id == "data" && formatSeen) {
            // Cuts off a partial last frame: with 4-byte stereo frames, 1003 bytes become 1000.
            const qsizetype whole = qsizetype(size) / sound.format.bytesPerFrame() * sound.format.bytesPerFrame();
            sound.samples = file.mid(body, whole);
            return sound;
        }
        // An odd size skips one padding byte, so a 5-byte body advances by 6.
        at = body + qsizetype(size) + (size & 1);
    }
    return {};
}
