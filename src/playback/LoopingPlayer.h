#pragma once

#include "StreamingPlayer.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QIODevice>

#include <functional>

class MediaStreamPlayer;
class QAudioDecoder;
class QAudioSink;
class QFile;

// Decoded samples read in a ring: past the end, reading goes on from the start with nothing in
// between. Until the decoder has finished, reading stops at the end of what has arrived.
class SampleLoop final : public QIODevice {
    Q_OBJECT
public:
    explicit SampleLoop(QObject *parent = nullptr);

    void setFrameBytes(int bytes) { m_frameBytes = qMax(1, bytes); }
    // New samples wake a reader that ran dry.
    void append(const char *data, qint64 length)
    {
        m_samples.append(data, length);
        emit readyRead();
    }
    void finish() { m_finished = true; }
    bool isFinished() const { return m_finished; }
    qint64 sampleBytes() const { return m_samples.size(); }
    void clear();
    void rewind() { m_position = 0; }
    // Runs each time reading goes past the end into the start.
    std::function<void()> onWrap;

    bool isSequential() const override { return true; }
    bool atEnd() const override { return false; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_samples;
    qint64 m_position = 0;
    int m_frameBytes = 1;
    bool m_finished = false;
};

// The app's streaming player for a real sound. It decodes the sound once with QAudioDecoder
// and plays the samples in a loop through a QAudioSink, so the end runs into the start with no
// gap; playback starts with the first decoded samples. A sound whose samples would pass the
// cap is handed to a MediaStreamPlayer instead, which streams it and loops by seeking to zero.
//
// At each wrap it sends endOfItem; the owner's answer (seekToZero, play) then finds the sound
// already at the start and playing, and changes nothing.
//
// Errors (address not found, not audio, cut mid-way) never reach the owner: what was decoded
// before an error loops; with nothing decoded the player stays silent and usable.
class LoopingPlayer : public StreamingPlayer {
    Q_OBJECT
public:
    static constexpr qint64 defaultMaxSampleBytes = 64 * 1024 * 1024;

    enum class Mode { Decoding, Looping, Streaming, Failed };
    Q_ENUM(Mode)

    explicit LoopingPlayer(QUrl item, qint64 maxSampleBytes = defaultMaxSampleBytes, QObject *parent = nullptr);
    ~LoopingPlayer() override;

    float rate() const override { return m_wantPlaying ? 1.0f : 0.0f; }
    void play() override;
    void pause() override;
    void seekToZero() override;

    Mode mode() const { return m_mode; }
    qint64 sampleBytes() const;
    int wraps() const { return m_wraps; }

signals:
    void modeChanged();

private:
    void setMode(Mode mode);
    void readBuffers();
    void decodingFinished();
    void decodingFailed();
    void checkCap(qint64 durationMs);
    void startSink();
    void switchToStreaming();
    void wrapped();

    QAudioDecoder *m_decoder = nullptr;
    QFile *m_file = nullptr;
    SampleLoop *m_samples = nullptr;
    QAudioSink *m_sink = nullptr;
    MediaStreamPlayer *m_stream = nullptr;
    QAudioFormat m_format;
    qint64 m_maxSampleBytes;
    Mode m_mode = Mode::Decoding;
    bool m_wantPlaying = false;
    int m_pendingWraps = 0;
    int m_wraps = 0;
};
