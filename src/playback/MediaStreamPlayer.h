// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StreamingPlayer.h"

class QAudioOutput;
class QMediaPlayer;

// Streams the item through QMediaPlayer, progressively from its address. It does not loop by
// itself: at the end it sends endOfItem and the owner seeks to zero and plays again (which on
// GStreamer leaves a short gap at the seam). Stream errors are left unobserved: the player
// stays usable, it just has nothing to play.
class MediaStreamPlayer : public StreamingPlayer {
    Q_OBJECT
public:
    explicit MediaStreamPlayer(QUrl item, QObject *parent = nullptr);
    ~MediaStreamPlayer() override;

    float rate() const override { return m_wantPlaying ? 1.0f : 0.0f; }
    void play() override;
    void pause() override;
    void seekToZero() override;

    // Where playback goes on from, in milliseconds (used when taking over from another player).
    void setStartPosition(qint64 ms);

private:
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    bool m_wantPlaying = false;
};
