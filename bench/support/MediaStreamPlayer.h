// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "playback/StreamingPlayer.h"

class QAudioOutput;
class QMediaPlayer;

// The benchmarks' baseline: streams the item through QMediaPlayer, progressively from its
// address, and loops the plain platform way, by seeking to zero at the end and playing again
// (which on GStreamer leaves a short gap at the seam). It plays through a QAudioOutput of its
// own, outside the app's mix. Stream errors are left unobserved: the player stays usable, it
// just has nothing to play.
class MediaStreamPlayer : public StreamingPlayer {
    Q_OBJECT
public:
    explicit MediaStreamPlayer(QUrl item, QObject *parent = nullptr);
    ~MediaStreamPlayer() override;

    float rate() const override { return m_wantPlaying ? 1.0f : 0.0f; }
    void play() override;
    void pause() override;

private:
    void startAgain();
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    bool m_wantPlaying = false;
};

// Players of MediaStreamPlayer for AudioPlayer; the output offered is not used.
StreamingPlayerFactory mediaStreamPlayerFactory();
