// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PulseAudioOutput.h"

#include "platform/LogCategories.h"

#include <QAudioFormat>
#include <QCoreApplication>
#include <QIODevice>
#include <QThread>
#include <QTimer>

#include <cmath>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

namespace {

// Fourteen seconds queued, refilled six at a time. The server gives the sink a lead of the queue
// less two refills (here two seconds, the most most sinks take), so the queue must grow with the
// refill or the sink's lead shrinks and it asks more often. Every wake-up of this thread costs the
// more the larger the app is (switching into its address space), so refills are few and large:
// one every six seconds.
constexpr pa_usec_t queuedUsec = 14 * PA_USEC_PER_SEC;
constexpr pa_usec_t refillUsec = 6 * PA_USEC_PER_SEC;
// What the sink takes ahead of the listener at once: the queue less two refills.
constexpr pa_usec_t sinkLeadUsec = queuedUsec - 2 * refillUsec;
// Sound starts once the sink's lead and a second more are queued, not a whole refill: a sound
// still decoding (or streamed) is heard as soon as its first seconds are in. Never less than the
// lead: a stream that starts (or starts again after running dry) with less has all of it taken
// by the sink at once and runs dry again, and the samples it had are passed over unheard (the
// server counts them played). A source that arrives a little at a time (a long sound decoded
// again each pass) never got ahead again: it was read several times faster than real time, its
// seams went unheard and the time heard jumped past the start.
constexpr pa_usec_t startUsec = sinkLeadUsec + PA_USEC_PER_SEC;
// Between reports the time heard is interpolated; a report now and then mends the drift
// between the sound card's clock and the system's.
constexpr qint64 timingReportMs = 10000;
// The fade at the end starts this far after the sample being heard (the server must still be
// able to take it back from the sink), lasts this long, and is followed by silence.
constexpr pa_usec_t fadeLeadUsec = 30 * PA_USEC_PER_MSEC;
constexpr pa_usec_t fadeUsec = 40 * PA_USEC_PER_MSEC;
constexpr pa_usec_t silenceAfterFadeUsec = 200 * PA_USEC_PER_MSEC;
// Kept back for the fade: everything queued, what the sink may have taken ahead of the
// listener (two seconds), and a second to spare.
constexpr pa_usec_t historyUsec = queuedUsec + 3 * PA_USEC_PER_SEC;
constexpr int fadeWaitMs = 400;
// Added to the fade's own time before it is taken as heard: the sink's clock and the system's
// drift apart a little, and the server takes a moment to swap in the rewritten samples.
constexpr qint64 fadeMarginMs = 20;
// Nothing starts or stops with a jolt: the first start fades in over a second and a half, a
// resume over half a second, and a pause fades out before the stream corks. The cork waits a
// little past the fade's end so that the end of the fade is surely heard first.
constexpr qint64 firstFadeInMs = 1500;
constexpr qint64 resumeFadeInMs = 500;
constexpr qint64 pauseFadeOutMs = 400;
constexpr int corkAfterFadeMs = 60;
// A change of level rewrites the queue from this far after the sample being heard: the sink must
// not have played any of it before the rewrite reaches the server, which on a busy machine takes
// tens of milliseconds (the rewrite is up to fourteen seconds of samples).
constexpr pa_usec_t rewriteLeadUsec = 100 * PA_USEC_PER_MSEC;
constexpr int fadeCheckMs = 10;

bool sampleSpecOf(const QAudioFormat &format, pa_sample_spec *spec)
{
    switch (format.sampleFormat()) {
    case QAudioFormat::UInt8:
        spec->format = PA_SAMPLE_U8;
        break;
    case QAudioFormat::Int16:
        spec->format = PA_SAMPLE_S16NE;
        break;
    case QAudioFormat::Int32:
        spec->format = PA_SAMPLE_S32NE;
        break;
    case QAudioFormat::Float:
        spec->format = PA_SAMPLE_FLOAT32NE;
        break;
    default:
        return false;
    }
    spec->rate = uint32_t(qMax(0, format.sampleRate()));
    spec->channels = uint8_t(qBound(0, format.channelCount(), 255));
    return format.channelCount() <= int(PA_CHANNELS_MAX) && pa_sample_spec_valid(spec);
}

void drop(pa_operation *operation)
{
    if (operation)
        pa_operation_unref(operation);
}

class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop *loop)
        : m_loop(loop)
    {
        pa_threaded_mainloop_lock(m_loop);
    }
    ~LoopLock() { pa_threaded_mainloop_unlock(m_loop); }
    LoopLock(const LoopLock &) = delete;
    LoopLock &operator=(const LoopLock &) = delete;

private:
    pa_threaded_mainloop *m_loop;
};

// The close fade is a level plan like every other fade: a raised cosine from full to silence
// over the bytes, on their own frames.
void fadeToSilence(QByteArray &bytes, const pa_sample_spec &spec)
{
    const qint64 frames = qint64(bytes.size()) / qint64(pa_frame_size(&spec));
    const GainSchedule fade = GainSchedule().continuedFrom(0, {{frames, 0.0}});
    switch (spec.format) {
    case PA_SAMPLE_U8:
        fade.apply(reinterpret_cast<uint8_t *>(bytes.data()), frames, spec.channels, 0);
        break;
    case PA_SAMPLE_S16NE:
        fade.apply(reinterpret_cast<int16_t *>(bytes.data()), frames, spec.channels, 0);
        break;
    case PA_SAMPLE_S32NE:
        fade.apply(reinterpret_cast<int32_t *>(bytes.data()), frames, spec.channels, 0);
        break;
    case PA_SAMPLE_FLOAT32NE:
        fade.apply(reinterpret_cast<float *>(bytes.data()), frames, spec.channels, 0);
        break;
    default:
        break;
    }
}

QByteArray silenceOf(size_t bytes, const pa_sample_spec &spec)
{
    return QByteArray(qsizetype(bytes), spec.format == PA_SAMPLE_U8 ? char(0x80) : char(0));
}

} // namespace

PulseAudioOutput *PulseAudioOutput::create(const QAudioFormat &format, QObject *parent)
{
    pa_sample_spec spec;
    if (!sampleSpecOf(format, &spec))
        return nullptr;
    return new PulseAudioOutput(spec, parent);
}

PulseAudioOutput::PulseAudioOutput(const pa_sample_spec &spec, QObject *parent)
    : AudioOutput(parent)
    , m_spec(spec)
{
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return;
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, name.constData());
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "music");
    m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop), name.constData(), properties);
    pa_proplist_free(properties);
}

PulseAudioOutput::~PulseAudioOutput()
{
    if (m_source)
        m_source->disconnect(this);
    if (m_running) {
        LoopLock lock(m_loop);
        if (beginFade())
            waitForFade();
    }
    // Stopping joins the audio thread; after that nothing else touches the stream.
    if (m_running)
        pa_threaded_mainloop_stop(m_loop);
    if (m_stream) {
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
    }
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    if (m_loop)
        pa_threaded_mainloop_free(m_loop);
}

void PulseAudioOutput::start(QIODevice *source, bool paused)
{
    m_source = source;
    m_paused = paused;
    if (!m_context) {
        fail("no PulseAudio context");
        return;
    }
    // Samples that arrive while the queue has room go out at once, from this thread.
    connect(source, &QIODevice::readyRead, this, [this] {
        LoopLock lock(m_loop);
        fill();
    });
    pa_context_set_state_callback(m_context, &PulseAudioOutput::contextStateChanged, this);
    // No autospawn: a desktop without a sound server gets the fallback output, not a daemon.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(m_loop) < 0) {
        fail("cannot connect to the sound server");
        return;
    }
    m_running = true;
}

void PulseAudioOutput::contextStateChanged(pa_context *context, void *self)
{
    auto *output = static_cast<PulseAudioOutput *>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        output->openStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        output->fail("the connection to the sound server ended");
        break;
    default:
        break;
    }
}

void PulseAudioOutput::openStream()
{
    if (m_stream)
        return;
    m_stream = pa_stream_new(m_context, "Sound", &m_spec, nullptr);
    if (!m_stream) {
        fail("cannot make a stream");
        return;
    }
    pa_stream_set_state_callback(m_stream, &PulseAudioOutput::streamStateChanged, this);
    pa_stream_set_write_callback(m_stream, &PulseAudioOutput::streamWantsData, this);
    m_history = SampleHistory(qsizetype(pa_usec_to_bytes(historyUsec, &m_spec)));
    pa_buffer_attr attributes;
    attributes.maxlength = uint32_t(-1);
    attributes.tlength = uint32_t(pa_usec_to_bytes(queuedUsec, &m_spec));
    attributes.prebuf = uint32_t(pa_usec_to_bytes(startUsec, &m_spec));
    attributes.minreq = uint32_t(pa_usec_to_bytes(refillUsec, &m_spec));
    attributes.fragsize = uint32_t(-1);
    // Timing is interpolated from reports asked for now and then: automatic reports would
    // start again at a hundred a second after every write.
    auto flags = pa_stream_flags_t(PA_STREAM_INTERPOLATE_TIMING | (m_paused ? PA_STREAM_START_CORKED : 0));
    if (pa_stream_connect_playback(m_stream, nullptr, &attributes, flags, nullptr, nullptr) < 0)
        fail("cannot connect the stream for playback");
}

void PulseAudioOutput::streamStateChanged(pa_stream *stream, void *self)
{
    auto *output = static_cast<PulseAudioOutput *>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        output->applyPause(); // pause() or resume() may have come while the stream was opening
        if (!output->m_paused)
            output->startTransport();
        output->fill();
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        output->fail("the stream ended");
        break;
    default:
        break;
    }
}

void PulseAudioOutput::streamWantsData(pa_stream *, size_t, void *self)
{
    static_cast<PulseAudioOutput *>(self)->fill();
}

bool PulseAudioOutput::streamReady() const
{
    return m_stream && pa_stream_get_state(m_stream) == PA_STREAM_READY;
}

void PulseAudioOutput::fill()
{
    if (!streamReady() || !m_source || m_ending)
        return;
    size_t writable = pa_stream_writable_size(m_stream);
    const size_t frame = pa_frame_size(&m_spec);
    if (writable >= frame && (!m_timingAsked.isValid() || m_timingAsked.hasExpired(timingReportMs)))
        askTiming();
    while (writable >= frame) {
        // Written in the server's own memory: the samples are copied once, from the loop.
        void *buffer = nullptr;
        size_t size = writable;
        if (pa_stream_begin_write(m_stream, &buffer, &size) < 0 || !buffer) {
            fail("cannot get a buffer to write into");
            return;
        }
        const qint64 got = m_source->read(static_cast<char *>(buffer), qint64(qMin(size, writable)));
        if (got <= 0) {
            pa_stream_cancel_write(m_stream);
            startIfSourceEnded();
            return;
        }
        // The history keeps the samples unscaled, so that a change of plan can scale them again.
        m_history.append(static_cast<const char *>(buffer), got);
        applyGains(static_cast<char *>(buffer), got, (m_history.end() - got) / qint64(frame));
        if (pa_stream_write(m_stream, buffer, size_t(got), nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            fail("cannot write to the stream");
            return;
        }
        writable -= size_t(got);
    }
    startIfSourceEnded();
}

void PulseAudioOutput::startIfSourceEnded()
{
    // A source that has ended (a short sound) may never fill the second the stream waits for
    // before it plays: it plays what it has. The stream stops by itself when that has run out.
    if (m_sourceEnded || m_paused || !m_source->atEnd())
        return;
    m_sourceEnded = true;
    drop(pa_stream_trigger(m_stream, nullptr, nullptr));
}

void PulseAudioOutput::pause()
{
    setPaused(true);
}

void PulseAudioOutput::resume()
{
    setPaused(false);
}

void PulseAudioOutput::setPaused(bool paused)
{
    // The owner resumes at every loop step: only a change goes to the server.
    if (!m_running) {
        m_paused = paused;
        return;
    }
    LoopLock lock(m_loop);
    if (m_paused == paused)
        return;
    m_paused = paused;
    if (!streamReady())
        return; // the stream starts as the last call asked
    if (paused) {
        fadeTransport(0.0, pauseFadeOutMs);
        m_corkPending = true;
        corkWhenFadedOut();
        return;
    }
    // A resume during the pause's fade turns the fade back from where it is, uncorked.
    const bool corked = !m_corkPending;
    m_corkPending = false;
    if (m_corkTimer)
        m_corkTimer->stop();
    if (m_everPlayed)
        fadeTransport(1.0, resumeFadeInMs);
    else
        startTransport();
    if (corked)
        applyPause();
}

void PulseAudioOutput::corkWhenFadedOut()
{
    if (!m_corkTimer) {
        m_corkTimer = new QTimer(this);
        m_corkTimer->setSingleShot(true);
        connect(m_corkTimer, &QTimer::timeout, this, [this] {
            LoopLock lock(m_loop);
            if (!m_corkPending)
                return;
            m_corkPending = false;
            applyPause();
        });
    }
    m_corkTimer->start(int(rewriteLeadUsec / PA_USEC_PER_MSEC + pauseFadeOutMs) + corkAfterFadeMs);
}

qint64 PulseAudioOutput::heardFrame() const
{
    pa_usec_t heard = 0;
    if (!streamReady() || pa_stream_get_time(m_stream, &heard) < 0)
        return 0;
    return qint64(pa_usec_to_bytes(heard, &m_spec) / pa_frame_size(&m_spec));
}

qint64 PulseAudioOutput::rewritableFrame()
{
    const qint64 written = m_history.end() / qint64(pa_frame_size(&m_spec));
    if (written == 0)
        return 0;
    // The interpolated time drifts between reports; a rewrite that starts behind what the sink
    // already played would be heard as a step, so the server is asked first (one round trip).
    refreshTiming();
    const qint64 lead = qint64(pa_usec_to_bytes(rewriteLeadUsec, &m_spec) / pa_frame_size(&m_spec));
    return qMin(written, heardFrame() + lead);
}

void PulseAudioOutput::fadeTransport(double to, qint64 ms)
{
    if (to > 0)
        m_everPlayed = true;
    const qint64 from = rewritableFrame();
    m_transport = m_transport.continuedFrom(from, {{from + ms * m_spec.rate / 1000, to}});
    rewriteFrom(from);
}

void PulseAudioOutput::startTransport()
{
    if (fadesIn()) {
        fadeTransport(1.0, firstFadeInMs);
        return;
    }
    // Heard from its first sample as it is: nothing of it has been written yet.
    m_everPlayed = true;
    m_transport = GainSchedule::steady(1.0);
    rewriteFrom(0);
}

void PulseAudioOutput::planLevel(const QList<GainSchedule::Point> &msFromNow)
{
    const auto plan = [this, &msFromNow] {
        const qint64 from = rewritableFrame();
        const qint64 heard = m_history.end() == 0 ? 0 : heardFrame();
        QList<GainSchedule::Point> points;
        for (const GainSchedule::Point &point : msFromNow)
            points.append({qMax(from + 1, heard + point.position * m_spec.rate / 1000), point.gain});
        m_level = m_level.continuedFrom(from, points);
        rewriteFrom(from);
    };
    if (!m_running) {
        plan();
        return;
    }
    LoopLock lock(m_loop);
    plan();
}

void PulseAudioOutput::applyGains(char *data, qint64 bytes, qint64 first) const
{
    const qint64 frames = bytes / qint64(pa_frame_size(&m_spec));
    const int channels = m_spec.channels;
    for (const GainSchedule *schedule : {&m_transport, &m_level}) {
        switch (m_spec.format) {
        case PA_SAMPLE_U8:
            schedule->apply(reinterpret_cast<uint8_t *>(data), frames, channels, first);
            break;
        case PA_SAMPLE_S16NE:
            schedule->apply(reinterpret_cast<int16_t *>(data), frames, channels, first);
            break;
        case PA_SAMPLE_S32NE:
            schedule->apply(reinterpret_cast<int32_t *>(data), frames, channels, first);
            break;
        case PA_SAMPLE_FLOAT32NE:
            schedule->apply(reinterpret_cast<float *>(data), frames, channels, first);
            break;
        default:
            break;
        }
    }
}

void PulseAudioOutput::rewriteFrom(qint64 from)
{
    if (!streamReady() || m_ending)
        return;
    const qint64 start = from * qint64(pa_frame_size(&m_spec));
    const qint64 length = m_history.end() - start;
    if (length <= 0)
        return;
    QByteArray queued = m_history.read(start, qsizetype(length));
    if (queued.isEmpty())
        return; // no longer kept: the change is heard once the queue has moved past it
    applyGains(queued.data(), queued.size(), from);
    if (pa_stream_write(m_stream, queued.constData(), size_t(queued.size()), nullptr, start, PA_SEEK_ABSOLUTE) < 0)
        qCInfo(lcPlayback, "PulseAudio output: cannot write a change of level (%s)",
               pa_strerror(pa_context_errno(m_context)));
}

void PulseAudioOutput::applyPause()
{
    if (!streamReady())
        return;
    drop(pa_stream_cork(m_stream, m_paused ? 1 : 0, nullptr, nullptr));
    askTiming();
}

void PulseAudioOutput::askTiming()
{
    drop(pa_stream_update_timing_info(m_stream, nullptr, nullptr));
    m_timingAsked.start();
}

void PulseAudioOutput::finish()
{
    if (m_source)
        m_source->disconnect(this);
    bool fading = false;
    if (m_running) {
        LoopLock lock(m_loop);
        fading = beginFade();
    }
    if (!fading) {
        delete this;
        return;
    }
    // The output lives on by itself until the fade is heard; should the app end first, the
    // application object deletes it, and the destructor waits for the rest of the fade.
    setParent(QCoreApplication::instance());
    auto *heard = new QTimer(this);
    connect(heard, &QTimer::timeout, this, [this, heard] {
        LoopLock lock(m_loop);
        if (fadeHeard()) {
            heard->stop();
            deleteLater();
        }
    });
    heard->start(fadeCheckMs);
}

bool PulseAudioOutput::beginFade()
{
    if (m_fading)
        return true;
    m_ending = true;
    if (m_corkTimer)
        m_corkTimer->stop();
    // A pause whose fade is still heard is faded out to the end as well.
    if (!streamReady() || (m_paused && !m_corkPending) || m_history.end() == 0)
        return false;
    pa_usec_t heard = 0;
    if (!refreshTiming() || pa_stream_get_time(m_stream, &heard) < 0)
        return false;
    // Stream indexes count bytes from the start; rewriting from a little after the sample being
    // heard makes the server take back what the sink read ahead and play the fade instead.
    const size_t frame = pa_frame_size(&m_spec);
    const qint64 from = qint64(pa_usec_to_bytes(heard + fadeLeadUsec, &m_spec) / frame * frame);
    const qint64 length = qMin<qint64>(qint64(pa_usec_to_bytes(fadeUsec, &m_spec)), m_history.end() - from);
    QByteArray ending = m_history.read(from, qsizetype(length));
    if (ending.isEmpty())
        return false; // the queue ran dry: nothing is left to fade
    applyGains(ending.data(), ending.size(), from / qint64(frame));
    fadeToSilence(ending, m_spec);
    ending += silenceOf(pa_usec_to_bytes(silenceAfterFadeUsec, &m_spec), m_spec);
    if (pa_stream_write(m_stream, ending.constData(), size_t(ending.size()), nullptr, from, PA_SEEK_ABSOLUTE) < 0) {
        qCInfo(lcPlayback, "PulseAudio output: cannot write the fade at the end (%s)",
               pa_strerror(pa_context_errno(m_context)));
        return false;
    }
    m_fadeEnds = pa_bytes_to_usec(uint64_t(from + length), &m_spec);
    // The sink plays at the wall clock's pace: the fade has been heard once as much time has passed
    // as lay between the sample being heard and its end.
    m_fadeWallMs = qint64((m_fadeEnds - qMin(heard, m_fadeEnds)) / PA_USEC_PER_MSEC) + fadeMarginMs;
    m_fadeBegan.start();
    m_fading = true;
    return true;
}

bool PulseAudioOutput::fadeHeard() const
{
    // The time heard is interpolated from the report beginFade() asked for. After the rewrite
    // the server's reports stop short of the fade's end (they stall where the fade begins) while
    // the sink goes on playing it, so the wall clock decides too: waiting on the reports alone
    // held every exit with a sound playing for the whole 400 ms of the old limit.
    pa_usec_t heard = 0;
    if (!streamReady() || pa_stream_get_time(m_stream, &heard) < 0 || heard >= m_fadeEnds)
        return true;
    return m_fadeBegan.hasExpired(m_fadeWallMs);
}

void PulseAudioOutput::waitForFade()
{
    while (m_fading && !fadeHeard()) {
        pa_threaded_mainloop_unlock(m_loop);
        QThread::msleep(fadeCheckMs / 2);
        pa_threaded_mainloop_lock(m_loop);
    }
}

bool PulseAudioOutput::refreshTiming()
{
    pa_operation *update = pa_stream_update_timing_info(m_stream, nullptr, nullptr);
    if (!update)
        return false;
    QElapsedTimer waited;
    waited.start();
    // The audio thread runs the answer in; the lock is given up while waiting for it.
    while (pa_operation_get_state(update) == PA_OPERATION_RUNNING && !waited.hasExpired(fadeWaitMs)) {
        pa_threaded_mainloop_unlock(m_loop);
        QThread::msleep(1);
        pa_threaded_mainloop_lock(m_loop);
    }
    const bool answered = pa_operation_get_state(update) == PA_OPERATION_DONE;
    pa_operation_unref(update);
    return answered && streamReady();
}

qint64 PulseAudioOutput::changeableFrame()
{
    if (!m_running)
        return -1;
    LoopLock lock(m_loop);
    if (!streamReady() || m_ending || m_history.end() == 0)
        return -1;
    return rewritableFrame();
}

void PulseAudioOutput::rewriteQueued(qint64 from, qint64 frames, const Render &render)
{
    if (!m_running)
        return;
    LoopLock lock(m_loop);
    const auto frame = qint64(pa_frame_size(&m_spec));
    const qint64 queuedFrames = m_history.end() / frame - from;
    frames = frames < 0 ? queuedFrames : qMin(frames, queuedFrames);
    if (frames <= 0 || from < 0 || !streamReady() || m_ending)
        return;
    // The history keeps the source's samples unscaled: the new ones go there, and the queue is
    // written again from it, scaled by the schedules as for any change of level. Only the frames
    // given are rendered (mixing is the costly part); the stream is written from the first of
    // them to its end, so that its write index stays at the end of what was read.
    QByteArray changed(qsizetype(frames * frame), Qt::Uninitialized);
    render(from, frames, changed.data());
    if (m_history.replace(from * frame, changed))
        rewriteFrom(from);
}

qint64 PulseAudioOutput::playedBytes() const
{
    if (!m_running)
        return 0;
    LoopLock lock(m_loop);
    pa_usec_t played = 0;
    if (!streamReady() || pa_stream_get_time(m_stream, &played) < 0)
        return 0;
    return qint64(pa_usec_to_bytes(played, &m_spec));
}

void PulseAudioOutput::fail(const char *what)
{
    if (m_failed)
        return;
    m_failed = true;
    // The server's own word for it, when there is a context to ask.
    qCInfo(lcPlayback, "PulseAudio output failed: %s (%s)", what,
           m_context ? pa_strerror(pa_context_errno(m_context)) : "no context");
    // From the event loop of the output's thread, so the owner may delete it in answer.
    QMetaObject::invokeMethod(this, &AudioOutput::failed, Qt::QueuedConnection);
}
