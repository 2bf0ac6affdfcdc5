// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AudioOutput.h"
#include "Mp3GaplessInfo.h"
#include "StreamingPlayer.h"

#include <QAudioFormat>
#include <QElapsedTimer>
#include <QTimer>

class MediaStreamPlayer;
class QAudioDecoder;
class QFile;
class SampleLoop;

// The app's streaming player for a real sound. It decodes the sound once with QAudioDecoder
// and plays the samples in a loop through an AudioOutput, so the end runs into the start with
// no gap; playback starts with the first decoded samples. A sound whose samples would pass the
// cap is handed to a MediaStreamPlayer instead, which streams it and loops by seeking to zero.
//
// It sends endOfItem when a wrap is heard (the output reads ahead of what is heard, by up to sixteen
// seconds); the owner's answer (seekToZero, play) then finds the sound already at the start and
// playing, and changes nothing. An output that fails is replaced once by the portable one.
//
// An MP3 whose encoder recorded its delay and padding (LAME/Xing header, iTunSMPB) loops on
// exactly the original samples; one with no record loops on all it decodes to. The record is
// read from the file's head, so only local and resource files are trimmed.
//
// Errors (address not found, not audio, cut mid-way) never reach the owner: what was decoded
// before an error loops; with nothing decoded the player stays silent and usable.
class LoopingPlayer : public StreamingPlayer {
    Q_OBJECT
public:
    static constexpr qint64 defaultMaxSampleBytes = 64 * 1024 * 1024;

    enum class Mode { Decoding, Looping, Streaming, Failed };
    Q_ENUM(Mode)

    explicit LoopingPlayer(QUrl item, qint64 maxSampleBytes = defaultMaxSampleBytes,
                           AudioOutputFactory makeOutput = createAudioOutput, QObject *parent = nullptr);
    ~LoopingPlayer() override;

    float rate() const override { return m_wantPlaying ? 1.0f : 0.0f; }
    void play() override;
    void pause() override;
    void seekToZero() override;
    void planLevel(const QList<GainSchedule::Point> &msFromNow) override;

    Mode mode() const { return m_mode; }
    qint64 sampleBytes() const;
    int wraps() const { return m_wraps; }
    // Whether the output in use was replaced by the portable one after a failure.
    bool fellBack() const { return m_fellBack; }

signals:
    void modeChanged();

private:
    void setMode(Mode mode);
    void readBuffers();
    void readGaplessInfo();
    void appendTrimmed(const char *data, qint64 length);
    void decodingFinished();
    void decodingFailed();
    void checkCap(qint64 durationMs);
    void startOutput();
    void outputFailed();
    void switchToStreaming();
    void deliverHeardWraps();
    void wrapped();

    QAudioDecoder *m_decoder = nullptr;
    QFile *m_file = nullptr;
    SampleLoop *m_samples = nullptr;
    AudioOutput *m_output = nullptr;
    AudioOutputFactory m_makeOutput;
    // In bytes read from the loop: where the current output began and where the passes
    // began (0, or the last rewind).
    qint64 m_outputOrigin = 0;
    qint64 m_passOrigin = 0;
    qint64 m_passesHeard = 0;
    QTimer m_wrapTimer;
    MediaStreamPlayer *m_stream = nullptr;
    QAudioFormat m_format;
    std::optional<Mp3GaplessInfo> m_gapless;
    // The decoded bytes to keep, [m_keepFrom, m_keepTo), and how many were decoded so far.
    qint64 m_keepFrom = 0;
    qint64 m_keepTo = -1;
    qint64 m_decodedBytes = 0;
    qint64 m_maxSampleBytes;
    Mode m_mode = Mode::Decoding;
    bool m_wantPlaying = false;
    int m_pendingWraps = 0;
    int m_wraps = 0;
    bool m_fellBack = false;
    // The last level plan, for an output made after it, and when it was given.
    QList<GainSchedule::Point> m_levelPlan;
    QElapsedTimer m_levelPlanned;
};
