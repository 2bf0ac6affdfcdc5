// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GainSchedule.h"

#include <QObject>

#include <functional>

class QAudioFormat;
class QIODevice;

// Where a LoopingPlayer's samples are heard: a stream that pulls from a QIODevice as it needs
// more, and tells how much of what it pulled has been heard.
class AudioOutput : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts pulling from source, which outlives the output; held silent until resume() when
    // paused is true. Samples appended later reach the output through the source's readyRead.
    virtual void start(QIODevice *source, bool paused) = 0;
    // Whether the first start fades in (it does unless told before start()). A short sound with
    // a soft start of its own (a breathing cue) is heard whole only without it: a fade in longer
    // than the sound would hold all of it down.
    void setFadeIn(bool fadeIn) { m_fadeIn = fadeIn; }
    // Silences the output (one that can fades out first, then stops); what is queued stays and
    // is heard on resume() (one that can fades it in).
    virtual void pause() = 0;
    virtual void resume() = 0;
    // For a source whose samples may change after they were read (a mix whose levels move):
    // the first frame of the stream a change can still reach before it is heard, or -1 for an
    // output that cannot take back what it queued (a change then reaches the next samples read).
    virtual qint64 changeableFrame() { return -1; }
    // Queues the source's samples again from stream frame from (at or after changeableFrame()),
    // frames of them (to what was read when negative or past it), as render gives them now:
    // render(first, frames, into) writes frames frames from stream frame first. Only the frames
    // that changed need be given: the rest of the queue stays as it was.
    using Render = std::function<void(qint64 first, qint64 frames, char *into)>;
    virtual void rewriteQueued(qint64 from, qint64 frames, const Render &render)
    {
        Q_UNUSED(from)
        Q_UNUSED(frames)
        Q_UNUSED(render)
    }
    // Plans the sound's level (the sleep fade; a master volume): from the level heard now through
    // each point, whose position is in milliseconds from now; replaces the plan before. An output
    // that can applies it to each sample as that sample is heard; this one ignores it.
    virtual void planLevel(const QList<GainSchedule::Point> &msFromNow) { Q_UNUSED(msFromNow) }
    // Bytes of the source heard so far: estimated between the sound server's reports, never
    // going back.
    virtual qint64 playedBytes() const = 0;
    // Ends the sound and disposes of the output, stopping the pulls from the source at once (the
    // source may go next). Here the output is deleted at once; one that can fade out instead
    // does, and deletes itself when that is heard.
    virtual void finish() { delete this; }

protected:
    bool fadesIn() const { return m_fadeIn; }

private:
    bool m_fadeIn = true;

signals:
    // It cannot play (no sound server, the stream refused or lost). Sent from the event loop,
    // so the owner may delete the output in answer.
    void failed();
};

using AudioOutputFactory = std::function<AudioOutput *(const QAudioFormat &format, QObject *parent)>;

// The output a sound plays through: a PulseAudio stream of its own where the build has
// PulseAudio, else a QAudioSink.
AudioOutput *createAudioOutput(const QAudioFormat &format, QObject *parent);
// Always a QAudioSink: the portable output, and the fallback when the other fails.
AudioOutput *createQtAudioOutput(const QAudioFormat &format, QObject *parent);
