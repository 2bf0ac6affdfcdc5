// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SampleHistory.h"

#include <cstring>

// Keeps the newest bytes of a stream in a ring, where stream index i lies at i % m_capacity.
// append() writes at m_end and moves it on, while read() and replace() reach back into the kept
// range and leave m_end alone. With capacity 0 nothing is kept and m_end stays 0.
SampleHistory::SampleHistory(qsizetype capacity)
    : m_capacity(qMax<qsizetype>(0, capacity))
{
}

void SampleHistory::append(const char *data, qsizetype length)
{
    if (m_capacity == 0 || length <= 0)
        return;
    if (m_ring.isEmpty())
        m_ring.resize(m_capacity);
    // Only the newest capacity bytes can be kept.
    if (length > m_capacity) {
        // The skipped bytes still count in m_end, so the kept ones land at their own index modulo
        // the capacity.
        m_end += length - m_capacity;
        data += length - m_capacity;
        length = m_capacity;
    }
    const qsizetype at = qsizetype(m_end % m_capacity);
    // Capacity 8, m_end 6, length 5: two bytes go to 6 and 7, three to 0 to 2.
    const qsizetype first = qMin(length, m_capacity - at);
    std::memcpy(m_ring.data() + at, data, size_t(first));
    std::memcpy(m_ring.data(), data + first, size_t(length - first));
    m_end += length;
}

QByteArray SampleHistory::read(qint64 from, qsizetype length) const
{
    // With capacity 0 this returns before the modulo below could divide by zero.
    if (length <= 0 || from < 0 || from < m_end - m_capacity || from + length > m_end)
        return {};
    QByteArray bytes(length, Qt::Uninitialized);
    const qsizetype at = qsizetype(from % m_capacity);
    const qsizetype first = qMin(length, m_capacity - at);
    std::memcpy(bytes.data(), m_ring.constData() + at, size_t(first));
    std::memcpy(bytes.data() + first, m_ring.constData(), size_t(length - first));
    return bytes;
}

bool SampleHistory::replace(qint64 from, const QByteArray &data)
{
    const qsizetype length = data.size();
    if (length <= 0 || from < 0 || from < m_end - m_capacity || from + length > m_end)
        return false;
    const qsizetype at = qsizetype(from % m_capacity);
    const qsizetype first = qMin(length, m_capacity - at);
    std::memcpy(m_ring.data() + at, data.constData(), size_t(first));
    std::memcpy(m_ring.data(), data.constData() + first, size_t(length - first));
    return true;
}
