// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AudioOutput.h"

#include <QAudioFormat>

class QAudioSink;

// A QAudioSink pulling from the source with half a second queued, enough to ride out a busy
// interface thread. The portable output; on Qt 6.4's PulseAudio backend it wakes every 20 ms
// whatever the queue, so the desktop build prefers PulseAudioOutput.
class QtAudioOutput final : public AudioOutput {
    Q_OBJECT
public:
    QtAudioOutput(const QAudioFormat &format, QObject *parent = nullptr);
    ~QtAudioOutput() override;

    void start(QIODevice *source, bool paused) override;
    void pause() override;
    void resume() override;
    qint64 playedBytes() const override;

private:
    QAudioFormat m_format;
    QAudioSink *m_sink = nullptr;
};
