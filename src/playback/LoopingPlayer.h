// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AudioOutput.h"
#include "Mp3GaplessInfo.h"
#include "StreamingPlayer.h"

#include <QAudioFormat>
#include <QPointer>
#include <QTimer>

#include <memory>

class Clock;
class QAudioDecoder;
class QFile;
class QIODevice;
class QNetworkAccessManager;
class SampleLoop;
class SoundCache;
class SoundFetcher;

// The app's streaming player for a real sound. It decodes the sound with QAudioDecoder and
// plays the samples in a loop through an AudioOutput, so the end runs into the start with no
// gap; playback starts with the first decoded samples. A sound whose samples fit the cap is
// decoded once and held whole; a longer one is held bounded (see SampleLoop): its start is
// kept, the decoder runs a few tens of seconds ahead of the output and goes through the sound
// again for every pass. Sounds over http(s) are fetched into a file (SoundFetcher) as they are
// decoded, so the later passes read them from disk. Given a SoundCache, a sound kept whole there
// is read from its kept file like any local file, with no request before it starts (the cache
// then asks the server in the background whether it changed), and a fetched one is kept.
//
// It sends endOfItem when a wrap is heard (the output reads ahead of what is heard, by up to sixteen
// seconds). Its output is a layer of the app's mix (MixOutput), which replaces a real output that
// fails; an output that fails under the player itself leaves it silent but usable.
//
// An MP3 whose encoder recorded its delay and padding (LAME/Xing header, iTunSMPB) loops on
// exactly the original samples, and a pass ends where the record says even when more follows (a
// file longer than its header, a stream that never ends); one with no record loops on all it
// decodes to. The record is
// read from the head of the file, or of the fetched bytes before decoding starts.
//
// Errors (address not found, not audio, cut mid-way) never reach the owner: what was decoded
// before an error loops; with nothing decoded the player stays silent and usable.
class LoopingPlayer : public StreamingPlayer {
    Q_OBJECT
public:
    static constexpr qint64 defaultMaxSampleBytes = 64 * 1024 * 1024;

    enum class Mode { Decoding, Looping, Failed };
    Q_ENUM(Mode)

    // clock and network serve a sound over http(s) (see SoundFetcher); without them such a sound
    // fails. makeOutput may answer no output (a format the mix cannot take): the player fails.
    LoopingPlayer(QUrl item, AudioOutputFactory makeOutput, Clock *clock, QNetworkAccessManager *network,
                  SoundCache *cache = nullptr, qint64 maxSampleBytes = defaultMaxSampleBytes,
                  QObject *parent = nullptr);
    ~LoopingPlayer() override;

    float rate() const override { return m_wantPlaying ? 1.0f : 0.0f; }
    void play() override;
    void pause() override;

    Mode mode() const { return m_mode; }
    // The length of a pass in bytes (so far, while the first is decoded).
    qint64 sampleBytes() const;
    // The decoded samples held in memory: all of them, or the bounded part of a long sound.
    qint64 residentSampleBytes() const;
    bool isBounded() const;
    // The samples' device the output reads (tests read it themselves).
    QIODevice *samples() const;
    // Fetched over http(s): the fetcher, else none.
    SoundFetcher *fetcher() const { return m_fetcher; }
    int wraps() const { return m_wraps; }

signals:
    void modeChanged();

private:
    void setMode(Mode mode);
    void beginWhenHeadArrived();
    QIODevice *compressedFromStart();
    void startDecoding(QIODevice *source);
    void restartDecoding();
    void readBuffers();
    void readGaplessInfo(QIODevice *file);
    void appendTrimmed(const char *data, qint64 length);
    void decodingFinished();
    void decodingFailed();
    // A pass after the first came out otherwise than the first: the file changed under it.
    void passBroke(const QString &reason);
    // The pass has reached the end the encoder recorded: it ends there, whatever follows.
    void endPassAtRecord();
    void checkCap(qint64 durationMs);
    qint64 expectedSampleBytes(qint64 durationMs) const;
    void startOutput();
    void outputFailed();
    void bound();
    void deliverHeardWraps();
    void wrapped();

    QAudioDecoder *m_decoder = nullptr;
    // The compressed sound for the decoder: a local file, or the fetched one once complete. Every
    // pass reads it through the descriptor first opened, each through a device of its own.
    QFile *m_file = nullptr;
    QPointer<QFile> m_passFile;
    SoundFetcher *m_fetcher = nullptr;
    QPointer<QIODevice> m_arriving; // the fetched bytes while they arrive
    bool m_decodingStarted = false;
    bool m_restartQueued = false;
    bool m_passEnding = false;
    SampleLoop *m_samples = nullptr;
    AudioOutput *m_output = nullptr;
    AudioOutputFactory m_makeOutput;
    // In bytes read from the loop (where every pass is counted from): where the current output
    // began.
    qint64 m_outputOrigin = 0;
    qint64 m_passesHeard = 0;
    QTimer m_wrapTimer;
    QAudioFormat m_format;
    std::optional<Mp3GaplessInfo> m_gapless;
    // The decoded bytes to keep, [m_keepFrom, m_keepTo), and how many were decoded so far.
    qint64 m_keepFrom = 0;
    qint64 m_keepTo = -1;
    qint64 m_decodedBytes = 0;
    qint64 m_maxSampleBytes;
    Mode m_mode = Mode::Decoding;
    bool m_wantPlaying = false;
    int m_wraps = 0;
};
