// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtAudioOutput.h"

#include "platform/LogCategories.h"

#include <QAudioSink>
#include <QMediaDevices>

// Plays a source through a QAudioSink that reads it by way of a LevelPlannedSource, which scales
// the samples by the planned levels. start() builds both, so calls to pause() and resume() before
// it do nothing, while a level plan given early is held until then. Later plans are placed by the
// sink's count of time played.
QtAudioOutput::QtAudioOutput(const QAudioFormat &format, QObject *parent)
    : AudioOutput(parent)
    , m_format(format)
{
}

QtAudioOutput::~QtAudioOutput()
{
    if (m_sink)
        m_sink->stop();
}

void QtAudioOutput::start(QIODevice *source, bool paused)
{
    m_sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), m_format, this);
    // The duration is in microseconds: at 48 kHz, 16-bit stereo, half a second is 96000 bytes.
    m_sink->setBufferSize(m_format.bytesForDuration(500000));
    connect(m_sink, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::StoppedState && m_sink->error() == QAudio::OpenError) {
            qCInfo(lcPlayback, "Audio sink could not open the output device");
            QMetaObject::invokeMethod(this, &AudioOutput::failed, Qt::QueuedConnection);
        }
    });
    m_source = new LevelPlannedSource(source, m_format, this);
    if (!m_earlyPlan.isEmpty())
        m_source->planLevel(m_earlyPlan, 0);
    m_sink->start(m_source);
    if (paused)
        m_sink->suspend();
}

void QtAudioOutput::pause()
{
    if (m_sink)
        m_sink->suspend();
}

void QtAudioOutput::resume()
{
    // A repeated resume, or one after the sink has stopped, changes nothing.
    if (m_sink && m_sink->state() == QAudio::SuspendedState)
        m_sink->resume();
}

void QtAudioOutput::planLevel(const QList<GainSchedule::Point> &msFromNow)
{
    if (!m_source) {
        m_earlyPlan = msFromNow;
        return;
    }
    // Bytes become frames: 96000 played at 4 bytes each is frame 24000. The lower bound of 1
    // avoids dividing by zero on an invalid format.
    m_source->planLevel(msFromNow, playedBytes() / qMax(1, m_format.bytesPerFrame()));
}

qint64 QtAudioOutput::playedBytes() const
{
    return m_sink ? m_format.bytesForDuration(m_sink->processedUSecs()) : 0;
}

AudioOutput *createQtAudioOutput(const QAudioFormat &format, QObject *parent)
{
    return new QtAudioOutput(format, parent);
}
