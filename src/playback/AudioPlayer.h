#pragma once

#include "StreamingPlayer.h"

#include <QObject>
#include <QUrl>
#include <qqmlintegration.h>

#include <memory>

// The one sound player of the app: one sound at a time, looping until paused or stopped.
class AudioPlayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(StreamingPlayer *player READ player NOTIFY playerChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying WRITE setIsPlaying NOTIFY isPlayingChanged)
public:
    explicit AudioPlayer(StreamingPlayerFactory makePlayer, QObject *parent = nullptr);
    ~AudioPlayer() override;

    StreamingPlayer *player() const { return m_player.get(); }
    bool isPlaying() const { return m_isPlaying; }
    void setIsPlaying(bool playing);

    // Replaces the current sound by a new, paused one; isPlaying is left as it is.
    Q_INVOKABLE void loadSound(const QUrl &url, const QString &title, const QUrl &imageURL);
    // Ends the current sound: isPlaying false, an empty player.
    Q_INVOKABLE void stop();

signals:
    void playerChanged();
    void isPlayingChanged();

private:
    StreamingPlayerFactory m_makePlayer;
    std::unique_ptr<StreamingPlayer> m_player;
    bool m_isPlaying = false;
};
