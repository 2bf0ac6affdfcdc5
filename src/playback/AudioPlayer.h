// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MediaSession.h"
#include "StreamingPlayer.h"

#include <QObject>
#include <QUrl>
#include <qqmlintegration.h>

#include <memory>

class CoverLoader;

// The one sound player of the app: one sound at a time, looping until paused or stopped.
//
// The play and pause commands of the media controls are handled here. Their handlers are
// registered with the MediaSession once, on the first loadSound, and stay for the life of the
// player; each tests isPlaying first, so one press changes the state at most once. Play fails
// while no sound is loaded. The session also carries the playback status that follows from
// isPlaying and the loaded sound.
class AudioPlayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(StreamingPlayer *player READ player NOTIFY playerChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying WRITE setIsPlaying NOTIFY isPlayingChanged)
public:
    // Without a session the player keeps one of its own; without a cover loader the now-playing
    // information is published without artwork.
    explicit AudioPlayer(StreamingPlayerFactory makePlayer, QObject *parent = nullptr);
    AudioPlayer(StreamingPlayerFactory makePlayer, MediaSession *session, CoverLoader *covers,
                QObject *parent = nullptr);
    ~AudioPlayer() override;

    StreamingPlayer *player() const { return m_player.get(); }
    bool isPlaying() const { return m_isPlaying; }
    void setIsPlaying(bool playing);
    MediaSession *session() const { return m_session; }
    // A sound is loaded: the player has an address to play.
    bool hasSound() const;

    // Replaces the current sound by a new, paused one; isPlaying is left as it is.
    Q_INVOKABLE void loadSound(const QUrl &url, const QString &title, const QUrl &imageURL);
    // As loadSound, with a player already made (and maybe playing): a layer of the mix that
    // becomes its first sound goes on without a break.
    void loadPlayer(std::unique_ptr<StreamingPlayer> player, const QString &title, const QUrl &imageURL);
    // What the media controls call the sound from now on (a mix's name).
    void setTitle(const QString &title);
    // Ends the current sound: isPlaying false, an empty player, nothing on the media controls.
    Q_INVOKABLE void stop();

    // Plans the sound's level from now on (the sleep fade), through the current player; a new
    // player starts at full level.
    void planLevel(const QList<GainSchedule::Point> &msFromNow);

    // The remote command handlers (also reachable through the session).
    RemoteCommandStatus playCommand();
    RemoteCommandStatus pauseCommand();

signals:
    void playerChanged();
    void isPlayingChanged();

private:
    void replacePlayer(std::unique_ptr<StreamingPlayer> player);
    // Tells the session what the media controls should show.
    void publishStatus();
    void registerRemoteCommands();
    void loopStep();
    // loadedTitle names the load in the log; the title published is the current one.
    void publishNowPlaying(quint64 load, const QString &loadedTitle, QImage artwork);

    StreamingPlayerFactory m_makePlayer;
    std::unique_ptr<MediaSession> m_ownSession;
    MediaSession *m_session = nullptr;
    CoverLoader *m_covers = nullptr;
    std::unique_ptr<StreamingPlayer> m_player;
    bool m_isPlaying = false;
    bool m_commandsRegistered = false;
    // Names the current load; a cover that arrives for an older one is dropped.
    quint64 m_load = 0;
    QString m_title;
};
