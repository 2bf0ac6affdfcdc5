// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SavedMixes.h"

#include "platform/Clock.h"

#include <QObject>
#include <QVariantList>
#include <qqmlintegration.h>

#include <chrono>
#include <functional>

class AudioPlayer;

// Editing what plays as a person does in the mix panel, and the saved mixes: a thin facade over
// the AudioPlayer (which alone holds what plays) and SavedMixes. It keeps no layer of its own;
// each call goes to the player, and what it adds is the saved side: mixes saved, played back
// by name, renamed and deleted (with undo), the sounds of a saved mix that are no longer known
// (missingSounds), and the mix playing kept as the last mix at every change, which
// restoreLastMix() brings back paused. A volume change is kept once the slider has rested for
// storeDelay (a drag moves it by many small steps, each of which would rewrite the preferences
// file), and at the latest when the Mixer goes.
class Mixer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    // Each layer: soundId, title, coverAddress, volume, its options (drift, driftLow, driftHigh,
    // driftPace 0-2 slow to fast; nowAndThen, heardMin, heardMax, restMin, restMax in seconds;
    // pan) and description, a sentence that tells them.
    Q_PROPERTY(QVariantList layers READ layers NOTIFY layersChanged)
    Q_PROPERTY(int count READ count NOTIFY layersChanged)
    // Each layer's options told in a sentence (describe()), in the order of the layers. A change
    // of options sends layerOptionsChanged alone, so the views keep their rows and controls.
    Q_PROPERTY(QStringList layerDescriptions READ layerDescriptions NOTIFY layerOptionsChanged)
    // Whether each layer has any option set (it moves on its own, or is placed off the middle).
    Q_PROPERTY(QVariantList livingLayers READ livingLayers NOTIFY layerOptionsChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY layersChanged)
    // The ids of the sounds that play.
    Q_PROPERTY(QStringList soundIds READ soundIds NOTIFY layersChanged)
    Q_PROPERTY(double masterVolume READ masterVolume WRITE setMasterVolume NOTIFY masterVolumeChanged)
    // The saved mix that was played or saved last, while its sounds are the ones playing.
    Q_PROPERTY(QString mixName READ mixName NOTIFY layersChanged)
    // What the media controls and the now-playing bar call what plays.
    Q_PROPERTY(QString title READ title NOTIFY layersChanged)
    Q_PROPERTY(QStringList savedMixes READ savedMixNames NOTIFY savedMixesChanged)
    Q_PROPERTY(bool canUndoRemove READ canUndoRemove NOTIFY savedMixesChanged)
    Q_PROPERTY(QStringList missingSounds READ missingSounds NOTIFY missingSoundsChanged)
    // The same names joined with ", ", for a sentence.
    Q_PROPERTY(QString missingNames READ missingNames NOTIFY missingSoundsChanged)
public:
    static constexpr int maxLayers = Mix::maxLayers;
    static constexpr std::chrono::milliseconds storeDelay{500};

    Mixer(AudioPlayer *audio, SavedMixes *saved, Clock *clock, QObject *parent = nullptr);
    ~Mixer() override;

    QVariantList layers() const;
    QStringList layerDescriptions() const;
    QVariantList livingLayers() const;
    // One entry of layers(), as it is now.
    Q_INVOKABLE QVariantMap layer(int index) const;
    int count() const;
    bool canAdd() const;
    QStringList soundIds() const;
    double masterVolume() const;
    void setMasterVolume(double position);
    QString mixName() const;
    QStringList savedMixNames() const;
    bool canUndoRemove() const;
    QStringList missingSounds() const { return m_missing; }
    QString missingNames() const { return m_missing.join(QStringLiteral(", ")); }
    QString title() const;

    // A sound joins what is playing (or becomes the sound, when none is). False when it is
    // unknown, has no audio, is already playing or six are.
    Q_INVOKABLE bool addSound(const QString &soundId);
    Q_INVOKABLE void removeLayer(int index);
    // Removes the layer of this sound, if it plays.
    Q_INVOKABLE void removeSound(const QString &soundId);
    Q_INVOKABLE void setLayerVolume(int index, double position);
    // A layer's options, each group whole; values are held to their ranges.
    Q_INVOKABLE void setLayerDrift(int index, bool on, double low, double high, int pace);
    Q_INVOKABLE void setLayerNowAndThen(int index, bool on, double heardMin, double heardMax, double restMin,
                                        double restMax);
    Q_INVOKABLE void setLayerPan(int index, double pan);
    // What a layer's options do, in a sentence for the eye and for screen readers.
    static QString describe(const LayerOptions &options);

    Q_INVOKABLE bool saveMix(const QString &name);
    // Plays a saved mix in place of what plays; false when there is no such mix or none of its
    // sounds can play.
    Q_INVOKABLE bool playMix(const QString &name);
    Q_INVOKABLE bool renameMix(const QString &from, const QString &to);
    Q_INVOKABLE bool removeMix(const QString &name);
    Q_INVOKABLE bool undoRemoveMix();
    Q_INVOKABLE void clearMissingSounds();
    // The id of the first sound of what plays, or the empty string.
    Q_INVOKABLE QString firstSoundId() const;
    // The last mix played, loaded paused.
    bool restoreLastMix();
    // Keeps a volume change that is still waiting for the slider to rest (the app is quitting).
    void storePendingVolumes();

signals:
    void layersChanged();
    void layerOptionsChanged();
    void masterVolumeChanged();
    void savedMixesChanged();
    void missingSoundsChanged();

private:
    bool loadMix(const Mix &mix);
    Mix currentMix() const;
    void remember();
    void rememberWhenResting();
    void changeOptions(int index, const std::function<void(LayerOptions &)> &change);
    void setMissing(const QStringList &missing);

    AudioPlayer *m_audio;
    SavedMixes *m_saved;
    Clock *m_clock;
    TimerHandle m_pendingStore;
    QStringList m_missing;
};
