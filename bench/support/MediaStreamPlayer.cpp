// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/MediaStreamPlayer.h"

#include "platform/LogCategories.h"

#include <QAudioOutput>
#include <QMediaPlayer>

MediaStreamPlayer::MediaStreamPlayer(QUrl item, QObject *parent)
    : StreamingPlayer(item, parent)
{
    // Made only for a real item, so the app's start-up never pays for a media player.
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) {
            emit endOfItem();
            startAgain();
        }
    });
    // Stream errors change nothing the user sees; a developer can still hear of them.
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString &text) {
        qCDebug(lcPlayback) << "Stream error on" << currentItem() << ":" << text;
    });
    m_player->setSource(item);
}

MediaStreamPlayer::~MediaStreamPlayer()
{
    m_player->stop();
}

void MediaStreamPlayer::play()
{
    const bool changed = !m_wantPlaying;
    m_wantPlaying = true;
    m_player->play();
    if (changed)
        emit rateChanged();
}

void MediaStreamPlayer::pause()
{
    const bool changed = m_wantPlaying;
    m_wantPlaying = false;
    m_player->pause();
    if (changed)
        emit rateChanged();
}

void MediaStreamPlayer::startAgain()
{
    // At the end of the media, a position set alone is sometimes lost on GStreamer and the
    // following play ends at once, which stops the loop: stopping first rewinds for certain.
    if (m_player->mediaStatus() == QMediaPlayer::EndOfMedia)
        m_player->stop();
    m_player->setPosition(0);
    if (m_wantPlaying)
        m_player->play();
}

StreamingPlayerFactory mediaStreamPlayerFactory()
{
    return [](const QUrl &url, const AudioOutputFactory &) -> std::unique_ptr<StreamingPlayer> {
        if (url.isEmpty())
            return std::make_unique<StreamingPlayer>();
        return std::make_unique<MediaStreamPlayer>(url);
    };
}
