// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AudioOutput.h"
#include "SampleHistory.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <pulse/sample.h>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// A PulseAudio playback stream of its own, fed by PulseAudio's own small event loop on an
// audio thread, so steady playback never wakes the app's event loop.
//
// Fourteen seconds are queued on the server and refilled six at a time; the audio thread wakes
// about every six seconds and reads the source there (SampleLoop locks its samples for that).
// Every change of level is heard when it is planned for, not when its samples are written: the
// samples are scaled as they are written by two GainSchedules on the stream's own timeline
// (frames from its start): the transport (fade in at the start and on resume, fade out before
// the pause corks the stream) and the level (the plan the owner gives, e.g. the sleep fade). A
// change of either rewrites what is queued from a moment after the sample being heard, from the
// unscaled samples SampleHistory keeps.
//
// Its end is never a click: finish() writes what is queued from the sample being heard on again
// as a short fade into silence and deletes the output once that is heard, and an output deleted
// while it plays does the same before it goes (waiting for it then).
//
// Every pa_* call outside the audio thread holds the loop's lock.
class PulseAudioOutput final : public AudioOutput {
    Q_OBJECT
public:
    // nullptr where the format has no PulseAudio sample layout.
    static PulseAudioOutput *create(const QAudioFormat &format, QObject *parent = nullptr);
    ~PulseAudioOutput() override;

    void start(QIODevice *source, bool paused) override;
    void pause() override;
    void resume() override;
    qint64 playedBytes() const override;
    qint64 changeableFrame() override;
    void rewriteQueued(qint64 from, qint64 frames, const Render &render) override;
    void finish() override;
    void planLevel(const QList<GainSchedule::Point> &msFromNow) override;

private:
    PulseAudioOutput(const pa_sample_spec &spec, QObject *parent);

    // On the audio thread:
    static void contextStateChanged(pa_context *context, void *self);
    static void streamStateChanged(pa_stream *stream, void *self);
    static void streamWantsData(pa_stream *stream, size_t bytes, void *self);
    void openStream();
    // Either thread, the lock held:
    bool streamReady() const;
    void applyPause();
    void fill();
    void startIfSourceEnded();
    void askTiming();
    // The lock held. beginFade() writes the fade over what is queued (false when nothing is
    // heard to fade, or it could not); the others tell and wait for it to be heard.
    bool beginFade();
    bool fadeHeard() const;
    void waitForFade();
    // Asks the server where the stream is and waits a moment for the answer.
    bool refreshTiming();
    // The lock held. The frame being heard (interpolated), and the first frame a rewrite can
    // still reach before the sink plays it.
    qint64 heardFrame() const;
    qint64 rewritableFrame();
    // Scales samples written (or rewritten) from stream frame first by both schedules.
    void applyGains(char *data, qint64 bytes, qint64 first) const;
    // Writes what is queued from frame from on again, scaled by the schedules as they are now.
    void rewriteFrom(qint64 from);
    // The lock held: fades the transport in or out from the next frame a rewrite can reach.
    void fadeTransport(double to, qint64 ms);
    // The lock held: the first start, faded in unless the owner asked for none.
    void startTransport();
    void corkWhenFadedOut();
    // Tells the owner once; says what went wrong on the playback log category.
    void fail(const char *what);

    void setPaused(bool paused);

    pa_sample_spec m_spec;
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    // A failed output waits for its deletion from the event loop and may outlive the source.
    QPointer<QIODevice> m_source;
    QElapsedTimer m_timingAsked;
    // What was written lately, from which the fade is made; fill() writes nothing once ending.
    SampleHistory m_history;
    GainSchedule m_transport = GainSchedule::steady(0.0);
    GainSchedule m_level;
    // A pause whose fade is still being heard: the cork follows it.
    bool m_corkPending = false;
    // The first play fades in longer than a resume.
    bool m_everPlayed = false;
    // The source has ended and the stream was told to play what it has.
    bool m_sourceEnded = false;
    QTimer *m_corkTimer = nullptr;
    bool m_ending = false;
    bool m_fading = false;
    pa_usec_t m_fadeEnds = 0;
    // Wall time from the fade's start by which it has surely been heard.
    qint64 m_fadeWallMs = 0;
    QElapsedTimer m_fadeBegan;
    bool m_running = false;
    bool m_paused = false;
    bool m_failed = false;
};
