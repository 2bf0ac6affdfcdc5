// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SampleLoop.h"

#include <algorithm>
#include <cstring>

SampleLoop::SampleLoop(QObject *parent)
    : QIODevice(parent)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void SampleLoop::setBounded(qint64 headBytes, qint64 aheadBytes)
{
    QMutexLocker locker(&m_lock);
    headBytes -= headBytes % m_frameBytes;
    m_headLimit = std::max<qint64>(headBytes, m_frameBytes);
    m_aheadLimit = std::max<qint64>(aheadBytes, m_frameBytes);
    if (m_head.size() <= m_headLimit)
        return;
    // What was decoded past the new head and is still ahead of the reader is read from the queue.
    const qint64 keepFrom = std::max(m_position, m_headLimit);
    if (keepFrom < m_head.size()) {
        m_ahead.emplace_back(m_head.sliced(keepFrom));
        m_aheadBytes += m_ahead.back().size();
    }
    m_head = m_head.first(m_headLimit); // a copy: the rest of the memory goes
}

bool SampleLoop::isBounded() const
{
    QMutexLocker locker(&m_lock);
    return m_headLimit != unlimited;
}

void SampleLoop::append(const char *data, qint64 length)
{
    {
        QMutexLocker locker(&m_lock);
        qint64 at = m_writePos;
        qint64 left = length;
        if (at < m_headLimit) {
            // The start of the sound: kept once, skipped when the decoder goes through it again.
            const qint64 inHead = std::min(left, m_headLimit - at);
            const qint64 newFrom = std::max<qint64>(at, m_head.size());
            if (at + inHead > newFrom)
                m_head.append(data + (newFrom - at), at + inHead - newFrom);
            at += inHead;
            left -= inHead;
        }
        if (left > 0) {
            m_ahead.emplace_back(data + (length - left), left);
            m_aheadBytes += left;
        }
        m_writePos += length;
        if (!m_finished)
            m_length = std::max(m_length, m_writePos);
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

bool SampleLoop::isFinished() const
{
    QMutexLocker locker(&m_lock);
    return m_finished;
}

void SampleLoop::restartPass()
{
    QMutexLocker locker(&m_lock);
    m_writePos = 0;
}

qint64 SampleLoop::passBytes() const
{
    QMutexLocker locker(&m_lock);
    return m_writePos;
}

void SampleLoop::endAfterDecoded()
{
    QMutexLocker locker(&m_lock);
    m_ended = true;
}

bool SampleLoop::needsPasses() const
{
    QMutexLocker locker(&m_lock);
    return m_headLimit != unlimited && m_length > m_headLimit;
}

bool SampleLoop::wantsMore()
{
    QMutexLocker locker(&m_lock);
    const bool more = m_aheadBytes < m_aheadLimit;
    m_roomWanted = !more;
    return more;
}

qint64 SampleLoop::sampleBytes() const
{
    QMutexLocker locker(&m_lock);
    return m_length;
}

qint64 SampleLoop::residentBytes() const
{
    QMutexLocker locker(&m_lock);
    return m_head.size() + m_aheadBytes + m_aheadUsed;
}

qint64 SampleLoop::bytesRead() const
{
    QMutexLocker locker(&m_lock);
    return m_readTotal;
}

qint64 SampleLoop::bytesAvailable() const
{
    QMutexLocker locker(&m_lock);
    // A finished loop held whole never runs dry; otherwise what has been decoded ahead.
    const bool endless = m_finished && m_length > 0 && m_length <= m_head.size();
    const qint64 inHead = std::max<qint64>(0, std::min<qint64>(m_head.size(), m_headLimit) - m_position);
    return (endless ? std::numeric_limits<int>::max() : inHead + m_aheadBytes) + QIODevice::bytesAvailable();
}

qint64 SampleLoop::readData(char *data, qint64 maxSize)
{
    bool tellRoom = false;
    qint64 done = 0;
    {
        QMutexLocker locker(&m_lock);
        maxSize -= maxSize % m_frameBytes;
        while (done < maxSize) {
            if (m_finished && m_position >= m_length) {
                if (m_length == 0 || m_ended)
                    break;
                m_position = 0;
            }
            qint64 chunk = 0;
            if (m_position < m_headLimit) {
                if (m_position >= m_head.size())
                    break; // the decoder has not got this far yet
                chunk = std::min(maxSize - done, m_head.size() - m_position);
                std::memcpy(data + done, m_head.constData() + m_position, size_t(chunk));
            } else {
                if (m_ahead.empty())
                    break;
                const QByteArray &front = m_ahead.front();
                chunk = std::min(maxSize - done, front.size() - m_aheadUsed);
                if (m_finished)
                    chunk = std::min(chunk, m_length - m_position); // the next pass starts with the head
                std::memcpy(data + done, front.constData() + m_aheadUsed, size_t(chunk));
                m_aheadUsed += chunk;
                m_aheadBytes -= chunk;
                if (m_aheadUsed == front.size()) {
                    m_ahead.pop_front();
                    m_aheadUsed = 0;
                }
            }
            m_position += chunk;
            done += chunk;
        }
        m_readTotal += done;
        // Half empty: the decoder refills in one go rather than a buffer at a time.
        if (m_roomWanted && m_aheadBytes < m_aheadLimit / 2) {
            m_roomWanted = false;
            tellRoom = true;
        }
    }
    if (tellRoom)
        emit roomAvailable();
    return done;
}
