#include "AudioPlayer.h"

AudioPlayer::AudioPlayer(StreamingPlayerFactory makePlayer, QObject *parent)
    : QObject(parent), m_makePlayer(std::move(makePlayer)), m_player(m_makePlayer(QUrl()))
{
}

AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::setIsPlaying(bool playing)
{
    if (m_isPlaying == playing)
        return;
    m_isPlaying = playing;
    emit isPlayingChanged();
}

void AudioPlayer::loadSound(const QUrl &url, const QString &, const QUrl &)
{
    m_player = m_makePlayer(url);
    emit playerChanged();
}

void AudioPlayer::stop()
{
    setIsPlaying(false);
    m_player = m_makePlayer(QUrl());
    emit playerChanged();
}
