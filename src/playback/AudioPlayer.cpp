// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AudioPlayer.h"

#include "CoverLoader.h"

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
}

AudioPlayer::~AudioPlayer()
{
    if (m_commandsRegistered && m_session != m_ownSession.get()) {
        m_session->setPlayHandler({});
        m_session->setPauseHandler({});
    }
}

void AudioPlayer::setIsPlaying(bool playing)
{
    if (m_isPlaying == playing)
        return;
    m_isPlaying = playing;
    emit isPlayingChanged();
}

void AudioPlayer::replacePlayer(const QUrl &url)
{
    // The previous player goes first, so two sounds never play at once.
    if (m_player)
        m_player->disconnect(this);
    m_player.reset();
    m_player = m_makePlayer(url);
    // Direct: a queued call could outlive this player and restart the next one.
    connect(m_player.get(), &StreamingPlayer::endOfItem, this, &AudioPlayer::loopStep);
    emit playerChanged();
}

void AudioPlayer::loadSound(const QUrl &url, const QString &title, const QUrl &imageURL)
{
    // The desktop has no audio session to configure or activate: sound keeps playing with the
    // window hidden, minimised or unfocused, since nothing here listens to those events.
    replacePlayer(url);
    registerRemoteCommands();

    const quint64 load = ++m_load;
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

void AudioPlayer::publishNowPlaying(quint64 load, const QString &title, QImage artwork)
{
    if (load != m_load)
        return; // a newer loadSound or a stop came first
    NowPlayingInfo info;
    info.title = title;
    info.artwork = std::move(artwork);
    info.isLiveStream = true;
    info.playbackRate = m_player->rate();
    m_session->setNowPlaying(std::move(info));
}

void AudioPlayer::stop()
{
    setIsPlaying(false);
    replacePlayer(QUrl());
    ++m_load;
    m_session->setNowPlaying(std::nullopt);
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
    if (m_isPlaying)
        return RemoteCommandStatus::CommandFailed;
    setIsPlaying(true);
    m_player->play();
    return RemoteCommandStatus::Success;
}

RemoteCommandStatus AudioPlayer::pauseCommand()
{
    if (!m_isPlaying)
        return RemoteCommandStatus::CommandFailed;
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
