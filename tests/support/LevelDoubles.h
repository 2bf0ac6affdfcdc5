// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ManualClock.h"
#include "playback/AudioOutput.h"
#include "playback/GainSchedule.h"
#include "playback/StreamingPlayer.h"

#include <QAudioFormat>
#include <QBuffer>

// Stands in for the real output under the mix: turns each level plan into the level heard on the
// clock, as the output does on its stream (a plan goes on from the level reached when it comes).
class LevelOutput : public AudioOutput {
    Q_OBJECT
public:
    LevelOutput(const ManualClock *clock, QObject *parent)
        : AudioOutput(parent)
        , m_clock(clock)
    {
    }
    void start(QIODevice *, bool) override {}
    void pause() override {}
    void resume() override {}
    qint64 playedBytes() const override { return 0; }
    void planLevel(const QList<GainSchedule::Point> &msFromNow) override
    {
        const qint64 now = nowMs();
        QList<GainSchedule::Point> points;
        for (const GainSchedule::Point &point : msFromNow)
            points.append({now + point.position, point.gain});
        level = level.continuedFrom(now, points);
        ++plans;
    }
    double levelAt(qint64 ms) const { return level.gainAt(ms); }
    qint64 nowMs() const { return m_clock->now().toMSecsSinceEpoch(); }

    GainSchedule level;
    int plans = 0;

private:
    const ManualClock *m_clock;
};

// Stands in for the platform player: it joins the mix at once, paused, as a real one does once
// its first samples are decoded.
class LevelPlayer : public StreamingPlayer {
    Q_OBJECT
public:
    LevelPlayer(QUrl item, const AudioOutputFactory &output)
        : StreamingPlayer(std::move(item))
    {
        if (currentItem().isEmpty())
            return;
        QAudioFormat format;
        format.setSampleRate(44100);
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Int16);
        m_silence.open(QIODevice::ReadOnly);
        m_input = output(format, this);
        m_input->start(&m_silence, true);
    }
    ~LevelPlayer() override
    {
        if (m_input)
            m_input->finish();
    }
    float rate() const override { return playing ? 1.0f : 0.0f; }
    void play() override
    {
        playing = true;
        if (m_input)
            m_input->resume();
    }
    void pause() override
    {
        playing = false;
        if (m_input)
            m_input->pause();
    }
    bool playing = false;

private:
    QBuffer m_silence;
    AudioOutput *m_input = nullptr;
};
