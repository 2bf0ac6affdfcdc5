// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MediaSession.h"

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
    return m_play ? m_play() : RemoteCommandStatus::CommandFailed;
}

RemoteCommandStatus MediaSession::sendPause()
{
    return m_pause ? m_pause() : RemoteCommandStatus::CommandFailed;
}

void MediaSession::setNowPlaying(std::optional<NowPlayingInfo> info)
{
    if (!info && !m_nowPlaying)
        return;
    m_nowPlaying = std::move(info);
    ++m_publication;
    emit nowPlayingChanged();
}
