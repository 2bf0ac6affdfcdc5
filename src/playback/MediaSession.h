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

// The sound shown by the system's media controls.
struct NowPlayingInfo {
    QString title;
    QImage artwork;           // null when no picture was obtained
    bool isLiveStream = true; // no elapsed time and no duration are published
    float playbackRate = 0;   // the player's rate when the information was built
};

// The app's side of the system media controls: the play and pause commands with their handlers,
// and the now-playing information. MprisService puts it on the session bus; tests drive it
// directly. Each command has at most one handler; setting one enables the command.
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

    // Runs the command's handler; a command without one fails.
    RemoteCommandStatus sendPlay();
    RemoteCommandStatus sendPause();

    const std::optional<NowPlayingInfo> &nowPlaying() const { return m_nowPlaying; }
    // Publishes the information, or clears the display with nullopt.
    void setNowPlaying(std::optional<NowPlayingInfo> info);
    // Counts publications, so that observers can name each one (e.g. a track id).
    quint64 publication() const { return m_publication; }

signals:
    void commandsChanged();
    void nowPlayingChanged();

private:
    Handler m_play;
    Handler m_pause;
    std::optional<NowPlayingInfo> m_nowPlaying;
    quint64 m_publication = 0;
};
