// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LoopingPlayer.h"

#include "Mp4GaplessInfo.h"

#include "platform/LocalAddress.h"
#include "platform/LogCategories.h"
#include "playback/LoggedUrl.h"

#include "ArrivingFile.h"
#include "SampleLoop.h"
#include "SoundCache.h"
#include "SoundFetcher.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QFile>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// How long bytes of the format last, in milliseconds (QAudioFormat counts bytes in 32 bits).
qint64 msForBytes(const QAudioFormat &format, qint64 bytes)
{
    return format.durationForBytes(qint32(std::clamp<qint64>(bytes, 0, INT_MAX))) / 1000;
}

} // namespace

LoopingPlayer::LoopingPlayer(QUrl item, AudioOutputFactory makeOutput, Clock *clock, QNetworkAccessManager *network,
                             SoundCache *cache, qint64 maxSampleBytes, QObject *parent)
    : StreamingPlayer(item, parent)
    , m_makeOutput(std::move(makeOutput))
    , m_maxSampleBytes(maxSampleBytes)
{
    m_samples = new SampleLoop(this);
    // Queued: the reader tells it from its own thread, or from inside a read.
    connect(m_samples, &SampleLoop::roomAvailable, this, &LoopingPlayer::readBuffers, Qt::QueuedConnection);
    m_wrapTimer.setSingleShot(true);
    m_wrapTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_wrapTimer, &QTimer::timeout, this, &LoopingPlayer::deliverHeardWraps);
    m_decoder = new QAudioDecoder(this);
    connect(m_decoder, &QAudioDecoder::bufferReady, this, &LoopingPlayer::readBuffers);
    connect(m_decoder, &QAudioDecoder::finished, this, &LoopingPlayer::decodingFinished);
    connect(m_decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this, &LoopingPlayer::decodingFailed);
    connect(m_decoder, &QAudioDecoder::durationChanged, this, &LoopingPlayer::checkCap);

    // One format for every sound: 16-bit stereo at 44.1 kHz, converted by the decoder, so the
    // sink never meets a planar or unusual layout.
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setSampleRate(44100);
    format.setChannelCount(2);
    m_decoder->setAudioFormat(format);

    const bool overHttp = item.scheme() == QLatin1String("http") || item.scheme() == QLatin1String("https");
    const QString kept = cache && overHttp ? cache->takeForPlaying(item) : QString();
    if (!kept.isEmpty())
        cache->revalidate(item);
    const QString path = kept.isEmpty() ? localPathOf(item) : kept;
    if (!path.isEmpty()) {
        m_file = new QFile(path, this);
        if (!m_file->open(QIODevice::ReadOnly)) {
            qCInfo(lcPlayback, "Cannot open %s: %s", qPrintable(path), qPrintable(m_file->errorString()));
            setMode(Mode::Failed);
            return;
        }
        readGaplessInfo(m_file);
        startDecoding(m_file);
    } else if (overHttp) {
        if (!clock || !network) {
            qCInfo(lcPlayback, "Cannot fetch %s: no network given", qPrintable(loggedUrl(item)));
            setMode(Mode::Failed);
            return;
        }
        m_fetcher = new SoundFetcher(item, *clock, *network, SoundFetcher::Limits{}, cache, {}, this);
        connect(m_fetcher, &SoundFetcher::arrived, this, &LoopingPlayer::beginWhenHeadArrived);
        connect(m_fetcher, &SoundFetcher::completed, this, &LoopingPlayer::beginWhenHeadArrived);
    } else {
        m_decoder->setSource(item);
        m_decoder->start();
        m_decodingStarted = true;
    }
}

LoopingPlayer::~LoopingPlayer()
{
    if (m_output)
        m_output->finish(); // reads no more before the decoder and the samples go
    m_decoder->stop();
}

qint64 LoopingPlayer::sampleBytes() const
{
    return m_samples->sampleBytes();
}

qint64 LoopingPlayer::residentSampleBytes() const
{
    return m_samples->residentBytes();
}

bool LoopingPlayer::isBounded() const
{
    return m_samples->isBounded();
}

QIODevice *LoopingPlayer::samples() const
{
    return m_samples;
}

void LoopingPlayer::setMode(Mode mode)
{
    if (m_mode == mode)
        return;
    m_mode = mode;
    emit modeChanged();
}

void LoopingPlayer::beginWhenHeadArrived()
{
    // Decoding waits for the head (the tag and the first frame, a few kilobytes), so the
    // encoder's record is known before the first sample is kept.
    if (m_decodingStarted)
        return;
    if (m_fetcher->hasFailed()) {
        setMode(Mode::Failed);
        return;
    }
    QFile head(m_fetcher->filePath());
    if (!head.open(QIODevice::ReadOnly))
        return;
    const qint64 needed = Mp3GaplessInfo::headBytesNeeded(head.read(Mp3GaplessInfo::headBytesNeeded({})));
    if (!m_fetcher->isComplete() && m_fetcher->arrivedBytes() < needed)
        return;
    head.seek(0);
    readGaplessInfo(&head);
    startDecoding(compressedFromStart());
}

QIODevice *LoopingPlayer::compressedFromStart()
{
    if (m_fetcher && !m_fetcher->isComplete()) {
        // Still arriving: read as it comes. A device from an earlier start is done with.
        if (m_arriving)
            m_arriving->deleteLater();
        m_arriving = new ArrivingFile(m_fetcher, this);
        return m_arriving;
    }
    if (!m_file && m_fetcher) {
        m_file = new QFile(m_fetcher->filePath(), this);
        m_file->open(QIODevice::ReadOnly);
    }
    // Through the descriptor first opened: a file saved over this one since (a new one renamed
    // into place) is another file, heard once the sound is opened again. The decoder gets a
    // device of its own for each pass: handed the one it read the last pass from, it may not
    // start again.
    if (m_passFile)
        m_passFile->deleteLater();
    m_passFile = new QFile(this);
    if (!m_passFile->open(m_file->handle(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return m_passFile;
    m_passFile->seek(0);
    return m_passFile;
}

void LoopingPlayer::startDecoding(QIODevice *source)
{
    m_decodingStarted = true;
    m_decoder->setSourceDevice(source);
    m_decoder->start();
}

void LoopingPlayer::restartDecoding()
{
    // Another pass through the compressed sound; its start is skipped as it is kept.
    m_restartQueued = false;
    m_decoder->stop();
    m_decodedBytes = 0;
    m_samples->restartPass();
    if (m_file || m_fetcher)
        m_decoder->setSourceDevice(compressedFromStart());
    m_decoder->start(); // an address the decoder streams itself starts again
}

void LoopingPlayer::readBuffers()
{
    // A bounded loop takes buffers only while it has room: the decoder then holds a few and
    // waits, so the sound is decoded a few tens of seconds ahead of the output, no further.
    while (m_decoder->bufferAvailable() && m_samples->wantsMore()) {
        const QAudioBuffer buffer = m_decoder->read();
        if (m_mode == Mode::Failed || !buffer.isValid())
            continue;
        if (!m_format.isValid()) {
            m_format = buffer.format();
            m_samples->setFrameBytes(m_format.bytesPerFrame());
            if (m_gapless) {
                // The record counts samples at the file's rate; the decoder may resample.
                const double scale = double(m_format.sampleRate()) / m_gapless->sampleRate;
                m_keepFrom = qint64(std::llround(double(m_gapless->leadingSamples) * scale)) * m_format.bytesPerFrame();
                m_keepTo = m_keepFrom +
                           qint64(std::llround(double(m_gapless->originalSamples) * scale)) * m_format.bytesPerFrame();
            }
        } else if (buffer.format() != m_format) {
            continue; // a change of format mid-way has no place in one loop
        }
        appendTrimmed(buffer.constData<char>(), buffer.byteCount());
        if (!m_samples->isBounded() && m_samples->sampleBytes() > m_maxSampleBytes)
            bound();
        if (m_keepTo >= 0 && m_decodedBytes >= m_keepTo)
            endPassAtRecord();
        if (!m_output && m_samples->sampleBytes() > 0)
            startOutput();
    }
    checkCap(m_decoder->duration());
}

void LoopingPlayer::readGaplessInfo(QIODevice *file)
{
    // The head is read on the GUI thread: a file's tag and first frame, a few kilobytes
    // (more when the tag holds a large picture).
    QByteArray head = file->read(Mp3GaplessInfo::headBytesNeeded({}));
    const qint64 needed = Mp3GaplessInfo::headBytesNeeded(head);
    if (needed > head.size())
        head += file->read(needed - head.size());
    file->seek(0);
    m_gapless = Mp3GaplessInfo::read(head);
    // An M4A without an edit list keeps the AAC priming in what is decoded; iTunSMPB says how much.
    if (!m_gapless)
        m_gapless = readMp4GaplessInfo(file);
    // GStreamer's MP3 parser (1.20 on) trims files that LAME itself wrote, by the same record;
    // those come out of the decoder as the original already.
    if (m_gapless && m_gapless->encoder.startsWith("LAME")) {
        qCDebug(lcPlayback, "%s: trimmed by the decoder", qPrintable(loggedUrl(currentItem())));
        m_gapless.reset();
    } else if (m_gapless && m_gapless->sampleRate > 0) {
        qCDebug(lcPlayback, "%s: encoder delay and padding recorded, %lld samples before the sound, %lld in it",
                qPrintable(loggedUrl(currentItem())), m_gapless->leadingSamples, m_gapless->originalSamples);
    } else {
        m_gapless.reset();
    }
}

void LoopingPlayer::appendTrimmed(const char *data, qint64 length)
{
    // Only the original samples go into the loop: the encoder's delay before them and its
    // padding after them would be silence at every seam.
    const qint64 start = m_decodedBytes;
    m_decodedBytes += length;
    const qint64 from = std::max(start, m_keepFrom);
    const qint64 to = m_keepTo < 0 ? m_decodedBytes : std::min(m_decodedBytes, m_keepTo);
    if (to > from)
        m_samples->append(data + (from - start), to - from);
}

void LoopingPlayer::checkCap(qint64 durationMs)
{
    if (m_mode != Mode::Decoding || !m_format.isValid() || m_samples->isBounded())
        return;
    if (expectedSampleBytes(durationMs) > m_maxSampleBytes)
        bound();
}

qint64 LoopingPlayer::expectedSampleBytes(qint64 durationMs) const
{
    if (durationMs > 0)
        return m_format.bytesForDuration(durationMs * 1000);
    if (m_gapless)
        return m_keepTo - m_keepFrom;
    // A stream as it arrives has no duration: the samples so far against the share of the
    // fetched length read (the decoder reads a little ahead, so this errs short).
    auto *arriving = qobject_cast<ArrivingFile *>(m_arriving.data());
    const qint64 total = m_fetcher ? m_fetcher->totalBytes() : -1;
    constexpr qint64 enoughToTell = 256 * 1024;
    if (arriving && total > 0 && arriving->bytesRead() >= enoughToTell)
        return qint64(double(m_samples->sampleBytes()) * double(total) / double(arriving->bytesRead()));
    return -1;
}

void LoopingPlayer::bound()
{
    // Ten seconds of the start carry the seam while the decoder begins the next pass again,
    // twenty decoded ahead outlast the output's refills; a small cap (tests) shrinks both.
    const qint64 second = m_format.bytesForDuration(1000000);
    m_samples->setBounded(std::min(10 * second, m_maxSampleBytes / 4), std::min(20 * second, m_maxSampleBytes / 2));
    qCDebug(lcPlayback, "%s: longer than the cap, decoded again for each pass", qPrintable(loggedUrl(currentItem())));
}

void LoopingPlayer::decodingFinished()
{
    if (m_mode == Mode::Failed)
        return;
    if (m_mode == Mode::Looping && m_samples->passBytes() < m_samples->sampleBytes()) {
        passBroke(QStringLiteral("a pass ended after %1 of %2 bytes")
                      .arg(m_samples->passBytes())
                      .arg(m_samples->sampleBytes()));
        return;
    }
    if (m_mode == Mode::Decoding) {
        if (m_samples->sampleBytes() == 0) {
            qCInfo(lcPlayback, "%s decoded to no sound", qPrintable(loggedUrl(currentItem())));
            setMode(Mode::Failed);
            return;
        }
        m_samples->finish();
        setMode(Mode::Looping);
        if (!m_output)
            startOutput();
        deliverHeardWraps();
    }
    // From the event loop: the decoder is still telling its end.
    if (m_samples->needsPasses() && !m_restartQueued) {
        m_restartQueued = true;
        QMetaObject::invokeMethod(this, &LoopingPlayer::restartDecoding, Qt::QueuedConnection);
    }
}

void LoopingPlayer::endPassAtRecord()
{
    // The encoder's record says where the sound ends: what the decoder gives after it (a file
    // longer than its header, a stream that never ends) is no part of the loop, and waiting for
    // the decoder's end would leave the output with nothing to read, silent while it plays.
    if (m_passEnding)
        return;
    m_passEnding = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_passEnding = false;
            if (m_mode == Mode::Failed)
                return;
            qCDebug(lcPlayback, "%s: the pass ends where the encoder's record says",
                    qPrintable(loggedUrl(currentItem())));
            m_decoder->stop();
            decodingFinished();
        },
        Qt::QueuedConnection);
}

void LoopingPlayer::decodingFailed()
{
    if (m_mode == Mode::Looping) {
        passBroke(m_decoder->errorString());
        return;
    }
    qCInfo(lcPlayback, "Decoding %s failed after %lld bytes: %s", qPrintable(loggedUrl(currentItem())),
           m_samples->sampleBytes(), qPrintable(m_decoder->errorString()));
    // What arrived before the error (a cut stream, a truncated file) loops as it is.
    if (m_mode == Mode::Decoding)
        decodingFinished();
}

void LoopingPlayer::passBroke(const QString &reason)
{
    // Only a bounded loop reads its file again: rewritten or cut in place since the first pass,
    // the file no longer holds the sound heard. What is decoded plays to its end and the player
    // stops there, failed, rather than loop the kept start alone or read silence for ever.
    qCInfo(lcPlayback, "%s changed while it played (%s): it stops", qPrintable(loggedUrl(currentItem())),
           qPrintable(reason));
    m_decoder->stop();
    m_samples->endAfterDecoded();
    setMode(Mode::Failed);
    deliverHeardWraps();
}

void LoopingPlayer::startOutput()
{
    m_outputOrigin = m_samples->bytesRead();
    m_output = m_makeOutput(m_format, this);
    if (!m_output) {
        setMode(Mode::Failed); // the output said why
        return;
    }
    connect(m_output, &AudioOutput::failed, this, &LoopingPlayer::outputFailed);
    m_output->start(m_samples, !m_wantPlaying);
}

void LoopingPlayer::outputFailed()
{
    // The mix replaces a real output that fails; an output of the player's own that fails leaves
    // it silent but usable. It is in the middle of telling us, so it goes from the event loop.
    qCInfo(lcPlayback, "The output of %s failed", qPrintable(loggedUrl(currentItem())));
    m_samples->disconnect(m_output);
    m_output->deleteLater();
    m_output = nullptr;
    setMode(Mode::Failed);
}

void LoopingPlayer::play()
{
    const bool changed = !m_wantPlaying;
    m_wantPlaying = true;
    if (m_output) {
        m_output->resume();
        deliverHeardWraps();
    }
    if (changed)
        emit rateChanged();
}

void LoopingPlayer::pause()
{
    const bool changed = m_wantPlaying;
    m_wantPlaying = false;
    m_wrapTimer.stop();
    if (m_output)
        m_output->pause();
    if (changed)
        emit rateChanged();
}

void LoopingPlayer::deliverHeardWraps()
{
    // The output reads seconds ahead of the listener: a wrap is told when it is
    // heard, not when it is read. Passes lie end to end in what is read, so the wraps are
    // known from the loop's length, and one timer waits for the next, set from the output's
    // estimate and checked again when it fires. Nothing runs while paused.
    const qint64 length = m_samples->sampleBytes();
    if (!m_output || m_mode != Mode::Looping || length <= 0) {
        m_wrapTimer.stop();
        return;
    }
    // A wrap within a few milliseconds counts as heard: the timer is not woken again for it.
    const qint64 heard = m_outputOrigin + m_output->playedBytes() + m_format.bytesForDuration(5000);
    const qint64 passes = heard / length;
    while (m_passesHeard < passes) {
        ++m_passesHeard;
        wrapped();
    }
    if (!m_wantPlaying) {
        m_wrapTimer.stop();
        return;
    }
    const qint64 ahead = (m_passesHeard + 1) * length - heard;
    m_wrapTimer.start(int(std::clamp<qint64>(msForBytes(m_format, ahead) + 1, 1, 60000)));
}

void LoopingPlayer::wrapped()
{
    ++m_wraps;
    emit endOfItem();
}
