// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AudioPlayer.h"

#include "CoverLoader.h"

#include "platform/LogCategories.h"

#include <QPointer>

AudioPlayer::AudioPlayer(StreamingPlayerFactory makePlayer, QObject *parent)
    : AudioPlayer(std::move(makePlayer), nullptr, nullptr, parent)
{
}

AudioPlayer::AudioPlayer(StreamingPlayerFactory makePlayer, MediaSession *session, CoverLoader *covers, QObject *parent)
    : QObject(parent)
    , m_makePlayer(std::move(makePlayer))
    , m_session(session)
    , m_covers(covers)
{
    if (!m_session) {
        m_ownSession = std::make_unique<MediaSession>();
        m_session = m_ownSession.get();
    }
    m_player = m_makePlayer(QUrl());
    publishStatus();
}

AudioPlayer::~AudioPlayer()
{
    if (m_commandsRegistered && m_session != m_ownSession.get()) {
        m_session->setPlayHandler({});
        m_session->setPauseHandler({});
        m_session->setPlaybackStatus(PlaybackStatus::Stopped);
    }
}

void AudioPlayer::setIsPlaying(bool playing)
{
    if (m_isPlaying == playing)
        return;
    m_isPlaying = playing;
    publishStatus();
    emit isPlayingChanged();
}

bool AudioPlayer::hasSound() const
{
    return !m_player->currentItem().isEmpty();
}

void AudioPlayer::publishStatus()
{
    if (m_isPlaying)
        m_session->setPlaybackStatus(PlaybackStatus::Playing);
    else
        m_session->setPlaybackStatus(hasSound() ? PlaybackStatus::Paused : PlaybackStatus::Stopped);
}

void AudioPlayer::replacePlayer(std::unique_ptr<StreamingPlayer> player)
{
    // The previous player goes first, so two sounds never play at once.
    if (m_player)
        m_player->disconnect(this);
    m_player.reset();
    if (!player)
        return; // the caller makes the next one at once
    m_player = std::move(player);
    // Direct: a queued call could outlive this player and restart the next one.
    connect(m_player.get(), &StreamingPlayer::endOfItem, this, &AudioPlayer::loopStep);
    publishStatus();
    emit playerChanged();
}

void AudioPlayer::loadSound(const QUrl &url, const QString &title, const QUrl &imageURL)
{
    // The previous player goes before the next is made, so two sounds never play at once.
    replacePlayer(nullptr);
    loadPlayer(m_makePlayer(url), title, imageURL);
}

void AudioPlayer::loadPlayer(std::unique_ptr<StreamingPlayer> player, const QString &title, const QUrl &imageURL)
{
    // The desktop has no audio session to configure or activate: sound keeps playing with the
    // window hidden, minimised or unfocused, since nothing here listens to those events.
    replacePlayer(std::move(player));
    registerRemoteCommands();

    const quint64 load = ++m_load;
    m_title = title;
    // The previous sound's information goes at once: the media controls never show a sound
    // that is not loaded, even while this one's cover is still on its way.
    m_session->setNowPlaying(std::nullopt);
    if (!m_covers) {
        publishNowPlaying(load, title, {});
        return;
    }
    QPointer<AudioPlayer> self(this);
    m_covers->load(imageURL, [self, load, title](QImage artwork) {
        if (self)
            self->publishNowPlaying(load, title, std::move(artwork));
    });
}

void AudioPlayer::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    // Before the cover has come, the publication still to come carries the new title.
    if (std::optional<NowPlayingInfo> info = m_session->nowPlaying(); info && hasSound()) {
        info->title = title;
        m_session->setNowPlaying(std::move(info));
    }
}

void AudioPlayer::publishNowPlaying(quint64 load, const QString &loadedTitle, QImage artwork)
{
    if (load != m_load) {
        // A newer loadSound or a stop came first.
        qCDebug(lcPlayback) << "Dropped the stale cover of" << loadedTitle;
        return;
    }
    if (artwork.isNull())
        qCDebug(lcPlayback) << "No cover for" << m_title << "- the media controls show the title alone";
    NowPlayingInfo info;
    info.title = m_title;
    info.artwork = std::move(artwork);
    info.isLiveStream = true;
    info.playbackRate = m_player->rate();
    m_session->setNowPlaying(std::move(info));
}

void AudioPlayer::stop()
{
    setIsPlaying(false);
    replacePlayer(m_makePlayer(QUrl()));
    ++m_load;
    m_session->setNowPlaying(std::nullopt);
}

void AudioPlayer::planLevel(const QList<GainSchedule::Point> &msFromNow)
{
    m_player->planLevel(msFromNow);
}

void AudioPlayer::registerRemoteCommands()
{
    if (m_commandsRegistered)
        return;
    m_commandsRegistered = true;
    // The handlers do not keep the player alive.
    QPointer<AudioPlayer> self(this);
    m_session->setPlayHandler([self] { return self ? self->playCommand() : RemoteCommandStatus::CommandFailed; });
    m_session->setPauseHandler([self] { return self ? self->pauseCommand() : RemoteCommandStatus::CommandFailed; });
}

RemoteCommandStatus AudioPlayer::playCommand()
{
    // With no sound loaded (before the first, after stop, or a sound without an address) there
    // is nothing to play: reporting Playing would leave the next sound showing pause in silence.
    if (m_isPlaying || !hasSound()) {
        qCDebug(lcPlayback) << "Play refused:" << (m_isPlaying ? "already playing" : "no sound loaded");
        return RemoteCommandStatus::CommandFailed;
    }
    setIsPlaying(true);
    m_player->play();
    return RemoteCommandStatus::Success;
}

RemoteCommandStatus AudioPlayer::pauseCommand()
{
    if (!m_isPlaying) {
        qCDebug(lcPlayback) << "Pause refused: not playing";
        return RemoteCommandStatus::CommandFailed;
    }
    setIsPlaying(false);
    m_player->pause();
    return RemoteCommandStatus::Success;
}

void AudioPlayer::loopStep()
{
    // The end of the item: start again from zero and keep playing.
    m_player->seekToZero();
    setIsPlaying(true);
    m_player->play();
}
