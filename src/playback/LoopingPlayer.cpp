#include "LoopingPlayer.h"

#include "platform/LocalAddress.h"

#include "MediaStreamPlayer.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>

#include <cstring>

SampleLoop::SampleLoop(QObject *parent) : QIODevice(parent)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void SampleLoop::clear()
{
    m_samples = QByteArray();
    m_position = 0;
}

qint64 SampleLoop::bytesAvailable() const
{
    // A finished loop never runs dry; one still decoding has what has arrived.
    const qint64 ahead = m_samples.size() - m_position;
    return (m_finished && !m_samples.isEmpty() ? std::numeric_limits<int>::max() : ahead) + QIODevice::bytesAvailable();
}

qint64 SampleLoop::readData(char *data, qint64 maxSize)
{
    maxSize -= maxSize % m_frameBytes;
    qint64 done = 0;
    while (done < maxSize) {
        if (m_position >= m_samples.size()) {
            if (!m_finished || m_samples.isEmpty())
                break;
            m_position = 0;
            if (onWrap)
                onWrap();
        }
        const qint64 chunk = qMin(maxSize - done, m_samples.size() - m_position);
        std::memcpy(data + done, m_samples.constData() + m_position, size_t(chunk));
        m_position += chunk;
        done += chunk;
    }
    return done;
}

LoopingPlayer::LoopingPlayer(QUrl item, qint64 maxSampleBytes, QObject *parent)
    : StreamingPlayer(item, parent), m_maxSampleBytes(maxSampleBytes)
{
    m_samples = new SampleLoop(this);
    m_samples->onWrap = [this] {
        // Called from the sink's read; the owner hears of it from the event loop.
        QMetaObject::invokeMethod(this, &LoopingPlayer::wrapped, Qt::QueuedConnection);
    };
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

    const QString path = localPathOf(item);
    if (!path.isEmpty()) {
        m_file = new QFile(path, this);
        if (!m_file->open(QIODevice::ReadOnly)) {
            setMode(Mode::Failed);
            return;
        }
        m_decoder->setSourceDevice(m_file);
    } else {
        m_decoder->setSource(item);
    }
    m_decoder->start();
}

LoopingPlayer::~LoopingPlayer()
{
    if (m_sink)
        m_sink->stop();
    m_decoder->stop();
}

qint64 LoopingPlayer::sampleBytes() const
{
    return m_samples->sampleBytes();
}

void LoopingPlayer::setMode(Mode mode)
{
    if (m_mode == mode)
        return;
    m_mode = mode;
    emit modeChanged();
}

void LoopingPlayer::readBuffers()
{
    while (m_decoder->bufferAvailable()) {
        const QAudioBuffer buffer = m_decoder->read();
        if (m_mode != Mode::Decoding || !buffer.isValid())
            continue;
        if (!m_format.isValid()) {
            m_format = buffer.format();
            m_samples->setFrameBytes(m_format.bytesPerFrame());
        } else if (buffer.format() != m_format) {
            continue; // a change of format mid-way has no place in one loop
        }
        m_samples->append(buffer.constData<char>(), buffer.byteCount());
        if (m_samples->sampleBytes() > m_maxSampleBytes) {
            switchToStreaming();
            return;
        }
        if (!m_sink)
            startSink();
    }
    checkCap(m_decoder->duration());
}

void LoopingPlayer::checkCap(qint64 durationMs)
{
    if (m_mode != Mode::Decoding || durationMs <= 0 || !m_format.isValid())
        return;
    if (m_format.bytesForDuration(durationMs * 1000) > m_maxSampleBytes)
        switchToStreaming();
}

void LoopingPlayer::decodingFinished()
{
    if (m_mode != Mode::Decoding)
        return;
    if (m_samples->sampleBytes() == 0) {
        setMode(Mode::Failed);
        return;
    }
    m_samples->finish();
    setMode(Mode::Looping);
    if (!m_sink)
        startSink();
}

void LoopingPlayer::decodingFailed()
{
    // What arrived before the error (a cut stream, a truncated file) loops as it is.
    decodingFinished();
}

void LoopingPlayer::startSink()
{
    // The sink pulls from the loop; half a second queued rides out a busy interface thread.
    // Pausing corks the stream at once, whatever is queued.
    m_sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), m_format, this);
    m_sink->setBufferSize(m_format.bytesForDuration(500000));
    m_sink->start(m_samples);
    if (!m_wantPlaying)
        m_sink->suspend();
}

void LoopingPlayer::play()
{
    const bool changed = !m_wantPlaying;
    m_wantPlaying = true;
    if (m_stream)
        m_stream->play();
    else if (m_sink && m_sink->state() == QAudio::SuspendedState)
        m_sink->resume();
    if (changed)
        emit rateChanged();
}

void LoopingPlayer::pause()
{
    const bool changed = m_wantPlaying;
    m_wantPlaying = false;
    m_pendingWraps = 0;
    if (m_stream)
        m_stream->pause();
    else if (m_sink)
        m_sink->suspend();
    if (changed)
        emit rateChanged();
}

void LoopingPlayer::seekToZero()
{
    if (m_stream) {
        m_stream->seekToZero();
        return;
    }
    if (m_pendingWraps > 0) {
        --m_pendingWraps; // the loop is already back at the start
        return;
    }
    m_samples->rewind();
}

void LoopingPlayer::wrapped()
{
    if (m_stream)
        return;
    ++m_wraps;
    ++m_pendingWraps;
    emit endOfItem();
}

void LoopingPlayer::switchToStreaming()
{
    const qint64 playedMs = m_sink ? m_sink->processedUSecs() / 1000 : 0;
    m_decoder->stop();
    if (m_sink) {
        m_sink->stop();
        m_sink->deleteLater();
        m_sink = nullptr;
    }
    m_samples->clear();
    m_stream = new MediaStreamPlayer(currentItem(), this);
    connect(m_stream, &StreamingPlayer::endOfItem, this, &StreamingPlayer::endOfItem);
    if (playedMs > 0)
        m_stream->setStartPosition(playedMs);
    if (m_wantPlaying)
        m_stream->play();
    setMode(Mode::Streaming);
}
