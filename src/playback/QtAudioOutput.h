// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AudioOutput.h"
#include "LevelPlannedSource.h"

#include <QAudioFormat>

class QAudioSink;

// A QAudioSink pulling from the source with half a second queued, enough to ride out a busy
// interface thread. The portable output; on Qt 6.4's PulseAudio backend it wakes every 20 ms
// whatever the queue, so the desktop build prefers PulseAudioOutput.
//
// It cannot take back what it queued, so a level plan (the sleep fade, the master volume) scales
// the samples as the sink reads them, on the timeline of what is heard: the plan is on time, and
// a change reaches the speaker once the half second queued has played.
class QtAudioOutput final : public AudioOutput {
    Q_OBJECT
public:
    QtAudioOutput(const QAudioFormat &format, QObject *parent = nullptr);
    ~QtAudioOutput() override;

    void start(QIODevice *source, bool paused) override;
    void pause() override;
    void resume() override;
    void planLevel(const QList<GainSchedule::Point> &msFromNow) override;
    qint64 playedBytes() const override;

private:
    QAudioFormat m_format;
    QAudioSink *m_sink = nullptr;
    LevelPlannedSource *m_source = nullptr;
    // A plan that came before start(), laid on the stream once it starts.
    QList<GainSchedule::Point> m_earlyPlan;
};
