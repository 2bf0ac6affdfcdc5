// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GainSchedule.h"

#include <QAudioFormat>
#include <QIODevice>
#include <QPointer>

// A source read through a level plan: the samples are scaled as they are read, by a GainSchedule
// on the frames read from the start. For an output that cannot take back what it queued (the
// QAudioSink), a plan is laid on the timeline of what is heard: a point due some milliseconds
// from now applies to the frame heard then, so a sleep fade still ends in silence on time; only
// the samples already queued when the plan changes keep the level they were read with.
class LevelPlannedSource final : public QIODevice {
    Q_OBJECT
public:
    LevelPlannedSource(QIODevice *source, const QAudioFormat &format, QObject *parent = nullptr);

    // heardFrame is the frame being heard now; each point's position is in milliseconds from now.
    // The level moves on from where the samples read last left it.
    void planLevel(const QList<GainSchedule::Point> &msFromNow, qint64 heardFrame);
    qint64 framesRead() const { return m_framesRead; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QPointer<QIODevice> m_source;
    QAudioFormat m_format;
    GainSchedule m_level;
    qint64 m_framesRead = 0;
};
