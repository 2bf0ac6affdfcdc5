// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// What a remote command handler answers: the values are the ones system media controls expect.
enum class RemoteCommandStatus { Success = 0, CommandFailed = 200 };

// What the player is doing, as the media controls show it: Stopped when no sound is loaded.
enum class PlaybackStatus { Stopped, Paused, Playing };

// The sound shown by the system's media controls.
struct NowPlayingInfo {
    QString title;
    QImage artwork;           // null when no picture was obtained
    bool isLiveStream = true; // no elapsed time and no duration are published
    float playbackRate = 0;   // the player's rate when the information was built
};

// The app's side of the system media controls: the play and pause commands with their handlers,
// the playback status and the now-playing information. Every press of play or pause, whether
// from the player's button, the keyboard or the desktop's media keys, goes through sendPlay and
// sendPause. MprisService puts the session on the session bus; tests drive it directly. Each
// command has at most one handler; setting one enables the command.
class MediaSession : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<RemoteCommandStatus()>;

    explicit MediaSession(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    void setPlayHandler(Handler handler);
    void setPauseHandler(Handler handler);
    bool playEnabled() const { return bool(m_play); }
    bool pauseEnabled() const { return bool(m_pause); }
    // Whether a press can do anything: the command is enabled and a sound is loaded.
    bool canPlay() const { return playEnabled() && m_status != PlaybackStatus::Stopped; }
    bool canPause() const { return pauseEnabled() && m_status != PlaybackStatus::Stopped; }

    PlaybackStatus playbackStatus() const { return m_status; }
    // Set by the player whenever it loads, plays, pauses or stops.
    void setPlaybackStatus(PlaybackStatus status);

    // Runs the command's handler; a command without one fails.
    RemoteCommandStatus sendPlay();
    RemoteCommandStatus sendPause();
    // Pause while playing, play otherwise: the one toggle of the player's button and the keys.
    RemoteCommandStatus sendPlayPause();

    const std::optional<NowPlayingInfo> &nowPlaying() const { return m_nowPlaying; }
    // Publishes the information, or clears the display with nullopt.
    void setNowPlaying(std::optional<NowPlayingInfo> info);
    // Counts publications, so that observers can name each one (e.g. a track id).
    quint64 publication() const { return m_publication; }

    // The volume of all that plays, in [0, 1] (the mix's master slider): set by the player,
    // asked for by the media controls through requestVolume, which the volume handler answers.
    double volume() const { return m_volume; }
    void setVolume(double volume);
    void setVolumeHandler(std::function<void(double)> handler) { m_volumeHandler = std::move(handler); }
    void requestVolume(double volume);

signals:
    // The commands were enabled or disabled, or canPlay and canPause may have changed.
    void commandsChanged();
    void playbackStatusChanged();
    void nowPlayingChanged();
    void volumeChanged();

private:
    Handler m_play;
    Handler m_pause;
    PlaybackStatus m_status = PlaybackStatus::Stopped;
    std::optional<NowPlayingInfo> m_nowPlaying;
    quint64 m_publication = 0;
    double m_volume = 1.0;
    std::function<void(double)> m_volumeHandler;
};
