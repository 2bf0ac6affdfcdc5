// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ArrivingFile.h"

#include "SoundFetcher.h"

// Serves the fetcher's file through a read handle of its own, with m_read as the place reached and
// the fetcher's arrived count as the limit. Arrivals are passed on as readyRead. The end is
// checked both on completion and after each read, since either may come last.
ArrivingFile::ArrivingFile(SoundFetcher *fetcher, QObject *parent)
    : QIODevice(parent)
    , m_fetcher(fetcher)
    , m_file(fetcher->filePath())
{
    m_file.open(QIODevice::ReadOnly);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    connect(fetcher, &SoundFetcher::arrived, this, &QIODevice::readyRead);
    connect(fetcher, &SoundFetcher::completed, this, [this] {
        emit readyRead();
        endWhenAllRead();
    });
}

qint64 ArrivingFile::bytesAvailable() const
{
    const qint64 arrived = m_fetcher ? m_fetcher->arrivedBytes() : m_read;
    return arrived - m_read + QIODevice::bytesAvailable();
}

bool ArrivingFile::atEnd() const
{
    return !m_fetcher || (m_fetcher->isComplete() && m_read >= m_fetcher->arrivedBytes());
}

qint64 ArrivingFile::readData(char *data, qint64 maxSize)
{
    const qint64 arrived = m_fetcher ? m_fetcher->arrivedBytes() : m_read;
    // With 100 bytes arrived and 60 read, a request for 64 gets at most 40; with the fetcher gone
    // the limit is 0.
    const qint64 got = m_file.read(data, std::min(maxSize, arrived - m_read));
    if (got > 0)
        m_read += got;
    endWhenAllRead();
    return std::max<qint64>(got, 0);
}

void ArrivingFile::endWhenAllRead()
{
    if (!m_ending && atEnd()) {
        m_ending = true;
        deleteLater();
    }
}
