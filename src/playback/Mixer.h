// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SavedMixes.h"
#include "SoundResolver.h"
#include "StreamingPlayer.h"

#include "platform/Clock.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <qqmlintegration.h>

#include <memory>
#include <vector>

class AudioPlayer;
class MixOutput;
class SoundListModel;

// What is playing, as layers: the AudioPlayer's sound (the one the player view opened) is the
// first layer, and sounds added to it play beside it, up to six, each through its own player
// whose output is a layer of the MixOutput. All layers play and pause with the AudioPlayer's
// isPlaying. Each layer has a volume and the mix a master volume, both slider positions in
// [0, 1] turned into gains by VolumeCurve.
//
// Mixes are saved by name (SavedMixes) and played back by name; a saved sound that is no
// longer in the catalogue is left out and named in missingSounds. The mix playing is kept as
// the last mix at every change; restoreLastMix() brings it back paused. A volume change is
// kept once the slider has rested for storeDelay (a drag moves it by many small steps, each of
// which would rewrite the preferences file), and at the latest when the Mixer goes.
class Mixer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    // Each layer: soundId, title, coverAddress, volume.
    Q_PROPERTY(QVariantList layers READ layers NOTIFY layersChanged)
    Q_PROPERTY(int count READ count NOTIFY layersChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY layersChanged)
    Q_PROPERTY(double masterVolume READ masterVolume WRITE setMasterVolume NOTIFY masterVolumeChanged)
    // The saved mix that was played or saved last, while its sounds are the ones playing.
    Q_PROPERTY(QString mixName READ mixName NOTIFY layersChanged)
    Q_PROPERTY(QStringList savedMixes READ savedMixNames NOTIFY savedMixesChanged)
    Q_PROPERTY(bool canUndoRemove READ canUndoRemove NOTIFY savedMixesChanged)
    Q_PROPERTY(QStringList missingSounds READ missingSounds NOTIFY missingSoundsChanged)
    // The same names joined with ", ", for a sentence.
    Q_PROPERTY(QString missingNames READ missingNames NOTIFY missingSoundsChanged)
public:
    static constexpr int maxLayers = Mix::maxLayers;
    static constexpr std::chrono::milliseconds storeDelay{500};

    Mixer(AudioPlayer *audio, MixOutput *output, StreamingPlayerFactory makePlayer, SavedMixes *saved,
          SoundListModel *catalogue, Clock *clock, QObject *parent = nullptr);
    ~Mixer() override;

    QVariantList layers() const;
    int count() const { return int(m_layers.size()); }
    bool canAdd() const { return count() < maxLayers; }
    double masterVolume() const { return m_masterVolume; }
    void setMasterVolume(double position);
    QString mixName() const { return m_mixName; }
    QStringList savedMixNames() const;
    bool canUndoRemove() const;
    QStringList missingSounds() const { return m_missing; }
    QString missingNames() const { return m_missing.join(QStringLiteral(", ")); }
    // The title the media controls show: the mix's name, else its sounds' names joined.
    QString title() const;

    // Where sounds named by id are looked up; without one, in the catalogue alone.
    void setSounds(const SoundResolver *sounds) { m_sounds = sounds; }

    // A catalogue sound joins what is playing (or becomes the sound, when none is). False when
    // it is unknown, has no audio, is already playing or six are.
    Q_INVOKABLE bool addSound(const QString &soundId);
    Q_INVOKABLE void removeLayer(int index);
    Q_INVOKABLE void setLayerVolume(int index, double position);

    Q_INVOKABLE bool saveMix(const QString &name);
    // Plays a saved mix in place of what plays; false when there is no such mix or none of its
    // sounds is in the catalogue.
    Q_INVOKABLE bool playMix(const QString &name);
    Q_INVOKABLE bool renameMix(const QString &from, const QString &to);
    Q_INVOKABLE bool removeMix(const QString &name);
    Q_INVOKABLE bool undoRemoveMix();
    Q_INVOKABLE void clearMissingSounds();
    // The catalogue row of the first sound of what plays, or -1.
    Q_INVOKABLE int firstSoundRow() const;
    // The last mix played, loaded paused.
    bool restoreLastMix();
    // Keeps a volume change that is still waiting for the slider to rest (the app is quitting).
    void storePendingVolumes();

signals:
    void layersChanged();
    void masterVolumeChanged();
    void savedMixesChanged();
    void missingSoundsChanged();

private:
    struct Layer {
        QString soundId;
        QString title;
        QUrl audio;
        QUrl cover;
        double volume = 1.0;
        // The added layers' own players; the first layer's is the AudioPlayer's.
        std::unique_ptr<StreamingPlayer> player;
    };

    StreamingPlayer *playerOf(const Layer &layer) const;
    bool loadMix(const Mix &mix, const QString &name);
    void mainSoundChanged();
    void followPlaying();
    void applyVolume(const Layer &layer);
    Mix currentMix() const;
    void remember();
    void rememberWhenResting();
    void setMissing(const QStringList &missing);
    int rowOf(const QString &soundId) const;
    std::optional<PlayableSound> lookUp(const QString &soundId) const;
    int rowOfAudio(const QUrl &audio) const;

    AudioPlayer *m_audio;
    MixOutput *m_output;
    StreamingPlayerFactory m_makePlayer;
    SavedMixes *m_saved;
    SoundListModel *m_catalogue;
    const SoundResolver *m_sounds = nullptr;
    Clock *m_clock;
    TimerHandle m_pendingStore;
    std::vector<Layer> m_layers;
    double m_masterVolume = 1.0;
    QString m_mixName;
    QStringList m_missing;
    // Set while the mix itself replaces the AudioPlayer's sound.
    bool m_loadingMain = false;
};
