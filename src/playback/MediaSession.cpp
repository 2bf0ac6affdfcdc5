// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MediaSession.h"

#include <cmath>

// Keeps the session's state and passes commands on to the stored handlers. Each setter stores its
// value before it emits, so a directly connected slot reads the new state; sending a command
// changes no state here by itself.
void MediaSession::setPlayHandler(Handler handler)
{
    m_play = std::move(handler);
    emit commandsChanged();
}

void MediaSession::setPauseHandler(Handler handler)
{
    m_pause = std::move(handler);
    emit commandsChanged();
}

RemoteCommandStatus MediaSession::sendPlay()
{
    // Calling an empty std::function would throw, so it is tested first.
    return m_play ? m_play() : RemoteCommandStatus::CommandFailed;
}

RemoteCommandStatus MediaSession::sendPause()
{
    return m_pause ? m_pause() : RemoteCommandStatus::CommandFailed;
}

RemoteCommandStatus MediaSession::sendPlayPause()
{
    return m_status == PlaybackStatus::Playing ? sendPause() : sendPlay();
}

void MediaSession::setPlaybackStatus(PlaybackStatus status)
{
    if (m_status == status)
        return;
    const bool wasLoaded = m_status != PlaybackStatus::Stopped;
    m_status = status;
    emit playbackStatusChanged();
    // canPlay and canPause depend on Stopped alone: Paused to Playing leaves them as they were,
    // Stopped to Paused does not.
    if (wasLoaded != (status != PlaybackStatus::Stopped))
        emit commandsChanged();
}

void MediaSession::setNowPlaying(std::optional<NowPlayingInfo> info)
{
    // Only a repeated clear is dropped; equal information set again counts as a new publication.
    if (!info && !m_nowPlaying)
        return;
    m_nowPlaying = std::move(info);
    ++m_publication;
    emit nowPlayingChanged();
}

void MediaSession::setVolume(double volume)
{
    volume = qBound(0.0, volume, 1.0);
    // qFuzzyCompare is relative and fails against 0, hence the 1.0 added to both sides.
    if (qFuzzyCompare(1.0 + volume, 1.0 + m_volume))
        return;
    m_volume = volume;
    emit volumeChanged();
}

void MediaSession::requestVolume(double volume)
{
    // MPRIS allows any double; below 0 is silence and above 1 is not offered.
    if (m_volumeHandler && !std::isnan(volume))
        m_volumeHandler(qBound(0.0, volume, 1.0));
}
