// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GainSchedule.h"
#include "MediaSession.h"
#include "SavedMixes.h"
#include "SoundResolver.h"
#include "StreamingPlayer.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <qqmlintegration.h>

#include <memory>
#include <vector>

class CoverLoader;
class MixOutput;

// The one observable object that plays sounds: what plays is a list of layers, one sound each,
// all alike, up to six, summed by one MixOutput. A single sound is a mix of one layer. This
// object holds everything about what plays: the layers and their players, whether they play
// (isPlaying: all layers play and pause together), the media controls' play and pause handlers
// and volume, the now-playing title (the mix's name, else its sounds' names joined) and cover
// (the first layer's), the master and layer gains (keyed by the layer's own id) and the level
// plans (the sleep fade), which go straight to the MixOutput, on the timeline of its stream.
//
// Everything that plays or pauses, or asks what plays (the home screen, the sleep timer, the
// keep-awake and keep-playing switches, the media controls, QML) talks to this object alone.
// Editing the mix as a person does in the mix panel, and the saved mixes, are the Mixer's: a
// thin facade over this object and SavedMixes, which keeps this one about what plays now rather
// than what was stored.
//
// The play and pause commands of the media controls are handled here. Their handlers are
// registered with the MediaSession on the first load and stay for the life of the player; each
// tests isPlaying first, so one press changes the state at most once. Play fails while no sound
// is loaded. Sounds named by id are looked up through the SoundResolver, at the moment they
// are added or loaded.
class AudioPlayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    // The first layer's player (the sound the player view shows), or an empty player.
    Q_PROPERTY(StreamingPlayer *player READ player NOTIFY playerChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying WRITE setIsPlaying NOTIFY isPlayingChanged)
    // What the media controls call what plays.
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(int layerCount READ layerCount NOTIFY layersChanged)
    // The ids of the sounds that play, in the order of the layers.
    Q_PROPERTY(QStringList soundIds READ soundIds NOTIFY layersChanged)
    // The saved mix that was played or saved last, while its sounds are the ones playing.
    Q_PROPERTY(QString mixName READ mixName NOTIFY layersChanged)
public:
    static constexpr int maxLayers = Mix::maxLayers;

    // One sound of what plays. The id is the layer's own (never reused while the player lives):
    // the MixOutput keys the layer's gain and its input by it.
    struct Layer {
        int id = 0;
        QString soundId; // empty for a sound loaded by address alone
        QString title;
        QUrl audio;
        QUrl cover;
        // A slider position in [0, 1], turned into a gain by VolumeCurve.
        double volume = 1.0;
        // What moves it in the mix's render (drift, now and then, placement).
        LayerOptions options;
        std::unique_ptr<StreamingPlayer> player;
    };

    // Without a session the player keeps one of its own, without a mix output one of its own
    // (through the platform's output); without a cover loader the now-playing information is
    // published without artwork; without sounds no sound can be named by id.
    explicit AudioPlayer(StreamingPlayerFactory makePlayer, QObject *parent = nullptr);
    AudioPlayer(StreamingPlayerFactory makePlayer, MediaSession *session, CoverLoader *covers,
                QObject *parent = nullptr);
    AudioPlayer(StreamingPlayerFactory makePlayer, MediaSession *session, CoverLoader *covers, MixOutput *mix,
                const SoundResolver *sounds, QObject *parent = nullptr);
    ~AudioPlayer() override;

    StreamingPlayer *player() const;
    bool isPlaying() const { return m_isPlaying; }
    // The state alone, as the media controls show it; the commands below also move the players.
    void setIsPlaying(bool playing);
    MediaSession *session() const { return m_session; }
    MixOutput *mix() const;
    // A sound is loaded: there is something to play.
    bool hasSound() const { return !m_layers.empty(); }

    const std::vector<Layer> &layers() const { return m_layers; }
    int layerCount() const { return int(m_layers.size()); }
    QStringList soundIds() const;
    bool canAdd() const { return layerCount() < maxLayers; }
    // The sound with this id is known and can play now.
    bool canPlaySound(const QString &soundId) const;
    QString mixName() const { return m_mixName; }
    // The saved mix's name when what plays is it (saved or renamed); any change of the layers
    // clears it.
    void setMixName(const QString &name);
    QString title() const;

    // What plays becomes this one sound, paused; isPlaying is left as it is. A sound without an
    // address loads nothing to play (play then fails), though the media controls name it.
    Q_INVOKABLE void loadSound(const QUrl &url, const QString &title, const QUrl &imageURL);
    // The same for a sound known by id (a card opened), so a mix saved from it names it.
    void loadSound(const PlayableSound &sound);
    // What plays becomes these sounds at these volumes (a saved mix, by name), paused unless
    // playing; those that cannot play are left out. False when none can.
    bool loadLayers(const QList<MixLayer> &layers, const QString &mixName);
    // A sound joins what plays (or becomes it, and plays, when nothing is loaded). False when it
    // is unknown, cannot play, already plays or six do.
    bool addSound(const QString &soundId);
    // The sound leaves; the next one becomes the first and plays on where it is. The last one
    // leaving is a stop.
    void removeLayer(int index);
    void setLayerVolume(int index, double position);
    // The layer's options, bounded, from now on (the old ones blend into them in the mix).
    void setLayerOptions(int index, const LayerOptions &options);
    double masterVolume() const { return m_masterVolume; }
    void setMasterVolume(double position);
    // Ends what plays: isPlaying false, no layer, nothing on the media controls.
    Q_INVOKABLE void stop();
    // Plays or pauses what is loaded, by the media controls' road (the now-playing bar's button).
    Q_INVOKABLE void playPause();

    // Plans the level of all that plays from now on (the sleep fade); see MixOutput::planLevel.
    void planLevel(const QList<GainSchedule::Point> &msFromNow);

    // The remote command handlers (also reachable through the session).
    RemoteCommandStatus playCommand();
    RemoteCommandStatus pauseCommand();

signals:
    // The first layer's player changed.
    void playerChanged();
    void isPlayingChanged();
    void layersChanged();
    // A layer's options changed (layersChanged is not sent: the views keep their controls).
    void layerOptionsChanged(int index);
    void masterVolumeChanged();
    void titleChanged();

private:
    Layer makeLayer(const QString &soundId, const QString &title, const QUrl &audio, const QUrl &cover, double volume,
                    bool play, const LayerOptions &options = {});
    // The seed of the layer's randomness: its sound's id, or its address (see LayerMotion).
    static quint64 seedOf(const Layer &layer);
    // Lets these layers go, their players and their gains in the mix.
    void dropLayers(std::vector<Layer>::iterator first, std::vector<Layer>::iterator last);
    // Replaces every layer (the old players go first, so two sounds never play at once).
    void replaceLayers(std::vector<Layer> layers);
    void applyVolume(const Layer &layer);
    void layersEdited(StreamingPlayer *firstBefore);
    // Tells the session what the media controls should show.
    void publishStatus();
    void registerRemoteCommands();
    // Asks for the first layer's cover and publishes the now-playing information with it.
    void loadNowPlaying(const QString &title, const QUrl &cover);
    // loadedTitle names the load in the log; the title published is the current one.
    void publishNowPlaying(quint64 load, const QString &loadedTitle, QImage artwork);
    void publishTitle();

    StreamingPlayerFactory m_makePlayer;
    std::unique_ptr<MediaSession> m_ownSession;
    MediaSession *m_session = nullptr;
    CoverLoader *m_covers = nullptr;
    std::unique_ptr<MixOutput> m_ownMix;
    // The app lets its mix go first as it quits (its stream fades out): nothing plays after.
    QPointer<MixOutput> m_mix;
    const SoundResolver *m_sounds = nullptr;
    // What player() answers with no layer.
    std::unique_ptr<StreamingPlayer> m_emptyPlayer;
    std::vector<Layer> m_layers;
    int m_nextLayerId = 1;
    bool m_isPlaying = false;
    bool m_commandsRegistered = false;
    double m_masterVolume = 1.0;
    QString m_mixName;
    // Names the current load; a cover that arrives for an older one is dropped.
    quint64 m_load = 0;
    // A title given to a sound loaded by address, which has no layer to carry it.
    QString m_loadedTitle;
};
