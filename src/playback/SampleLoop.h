// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QMutex>

// Decoded samples read in a ring: past the end, reading goes on from the start with nothing in
// between. Until the decoder has finished, reading stops at the end of what has arrived.
// Passes follow each other in what is read: with L bytes of samples, the n-th pass ends at
// byte n * L of the reading (counted from the last rewind).
//
// The decoder appends on the owner's thread while an output may read on its own audio thread;
// the samples are behind a lock.
class SampleLoop final : public QIODevice {
    Q_OBJECT
public:
    explicit SampleLoop(QObject *parent = nullptr);

    void setFrameBytes(int bytes) { m_frameBytes = qMax(1, bytes); }
    // New samples, and the end of decoding, wake a reader that ran dry.
    void append(const char *data, qint64 length);
    void finish();
    qint64 sampleBytes() const;
    void clear();
    // Reading goes on from the start; answers the bytes read so far, where the new pass begins.
    qint64 rewind();
    qint64 bytesRead() const;

    bool isSequential() const override { return true; }
    bool atEnd() const override { return false; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    mutable QMutex m_lock;
    QByteArray m_samples;
    qint64 m_position = 0;
    qint64 m_readTotal = 0;
    int m_frameBytes = 1;
    bool m_finished = false;
};
