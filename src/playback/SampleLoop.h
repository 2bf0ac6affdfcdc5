// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QMutex>

#include <deque>
#include <limits>

// Decoded samples read in a ring: past the end, reading goes on from the start with nothing in
// between. Until the first pass has been decoded, reading stops at the end of what has arrived.
// Passes follow each other in what is read: with L bytes in a pass, the n-th pass ends at
// byte n * L of the reading.
//
// It keeps every sample unless it is bounded: then it keeps the first headBytes of the sound for
// good and at most about aheadBytes decoded ahead of the reader, and the decoder goes through the
// sound again for each pass (restartPass), its samples of the start dropped since they are kept.
// The end of a pass runs into the kept start while the decoder begins again, so a long sound
// crosses its seam on exactly its own samples, in the memory of a few tens of seconds.
//
// The decoder appends on the owner's thread while an output may read on its own audio thread;
// the samples are behind a lock.
class SampleLoop final : public QIODevice {
    Q_OBJECT
public:
    explicit SampleLoop(QObject *parent = nullptr);

    void setFrameBytes(int bytes) { m_frameBytes = qMax(1, bytes); }
    // From now on keeps the first headBytes and what lies ahead of the reader (see above). What is
    // kept beyond the start and behind the reader is let go.
    void setBounded(qint64 headBytes, qint64 aheadBytes);
    bool isBounded() const;
    // The next decoded samples of the pass being decoded. New samples, and the end of the first
    // pass, wake a reader that ran dry.
    void append(const char *data, qint64 length);
    // The pass being decoded is complete; the first one tells the length of a pass.
    void finish();
    bool isFinished() const;
    // The decoder goes through the sound again from its start.
    void restartPass();
    // Bytes of the pass being decoded handed over so far.
    qint64 passBytes() const;
    // No pass follows: reading stops at the end of what has been decoded.
    void endAfterDecoded();
    // Whether the decoder has to go through the sound again for the next pass: bounded, and
    // longer than what is kept of its start.
    bool needsPasses() const;
    // Whether the decoder should hand over more samples now (always, unless bounded and full).
    bool wantsMore();
    // The length of a pass (so far, while the first is decoded).
    qint64 sampleBytes() const;
    // The samples held in memory.
    qint64 residentBytes() const;
    qint64 bytesRead() const;

    bool isSequential() const override { return true; }
    bool atEnd() const override { return false; }
    qint64 bytesAvailable() const override;

signals:
    // A bounded loop has room for more decoded samples again. Sent from the reader's thread.
    void roomAvailable();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 aheadOfHead() const;

    static constexpr qint64 unlimited = std::numeric_limits<qint64>::max();

    mutable QMutex m_lock;
    // The start of the sound (all of it unless bounded).
    QByteArray m_head;
    qint64 m_headLimit = unlimited;
    // Bounded: the samples after the head, in the order they will be read (the rest of this pass,
    // then the next pass's), as the decoder handed them over.
    std::deque<QByteArray> m_ahead;
    qint64 m_aheadUsed = 0; // bytes of the first chunk already read
    qint64 m_aheadBytes = 0;
    qint64 m_aheadLimit = unlimited;
    bool m_roomWanted = false;
    qint64 m_length = 0;   // of a pass, the longest decoded so far
    qint64 m_writePos = 0; // where the next appended byte lies in its pass
    qint64 m_position = 0; // where the reader is in its pass
    qint64 m_readTotal = 0;
    int m_frameBytes = 1;
    bool m_finished = false;
    bool m_ended = false;
};
