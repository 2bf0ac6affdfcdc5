// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SampleLoop.h"

#include <cstring>
#include <limits>

SampleLoop::SampleLoop(QObject *parent)
    : QIODevice(parent)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void SampleLoop::append(const char *data, qint64 length)
{
    {
        QMutexLocker locker(&m_lock);
        m_samples.append(data, length);
    }
    emit readyRead();
}

void SampleLoop::finish()
{
    {
        QMutexLocker locker(&m_lock);
        m_finished = true;
    }
    emit readyRead(); // the loop is endless now: a reader that stopped at the end goes on
}

qint64 SampleLoop::sampleBytes() const
{
    QMutexLocker locker(&m_lock);
    return m_samples.size();
}

void SampleLoop::clear()
{
    QMutexLocker locker(&m_lock);
    m_samples = QByteArray();
    m_position = 0;
}

qint64 SampleLoop::rewind()
{
    QMutexLocker locker(&m_lock);
    m_position = 0;
    return m_readTotal;
}

qint64 SampleLoop::bytesRead() const
{
    QMutexLocker locker(&m_lock);
    return m_readTotal;
}

qint64 SampleLoop::bytesAvailable() const
{
    QMutexLocker locker(&m_lock);
    // A finished loop never runs dry; one still decoding has what has arrived.
    const qint64 ahead = m_samples.size() - m_position;
    return (m_finished && !m_samples.isEmpty() ? std::numeric_limits<int>::max() : ahead) + QIODevice::bytesAvailable();
}

qint64 SampleLoop::readData(char *data, qint64 maxSize)
{
    QMutexLocker locker(&m_lock);
    maxSize -= maxSize % m_frameBytes;
    qint64 done = 0;
    while (done < maxSize) {
        if (m_position >= m_samples.size()) {
            if (!m_finished || m_samples.isEmpty())
                break;
            m_position = 0;
        }
        const qint64 chunk = qMin(maxSize - done, m_samples.size() - m_position);
        std::memcpy(data + done, m_samples.constData() + m_position, size_t(chunk));
        m_position += chunk;
        done += chunk;
    }
    m_readTotal += done;
    return done;
}
