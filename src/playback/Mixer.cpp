// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Mixer.h"

#include "AudioPlayer.h"
#include "MixOutput.h"
#include "VolumeCurve.h"

#include "catalogue/SoundListModel.h"

Mixer::Mixer(AudioPlayer *audio, MixOutput *output, StreamingPlayerFactory makePlayer, SavedMixes *saved,
             SoundListModel *catalogue, Clock *clock, QObject *parent)
    : QObject(parent)
    , m_audio(audio)
    , m_output(output)
    , m_makePlayer(std::move(makePlayer))
    , m_saved(saved)
    , m_catalogue(catalogue)
    , m_clock(clock)
{
    connect(m_audio, &AudioPlayer::playerChanged, this, &Mixer::mainSoundChanged);
    connect(m_audio, &AudioPlayer::isPlayingChanged, this, &Mixer::followPlaying);
    connect(m_saved, &SavedMixes::changed, this, &Mixer::savedMixesChanged);
    // The media controls' volume is the master volume.
    m_audio->session()->setVolume(m_masterVolume);
    m_audio->session()->setVolumeHandler([this](double volume) { setMasterVolume(volume); });
    mainSoundChanged();
}

Mixer::~Mixer()
{
    storePendingVolumes();
    m_audio->session()->setVolumeHandler({});
    m_audio->disconnect(this);
}

QVariantList Mixer::layers() const
{
    QVariantList layers;
    for (const Layer &layer : m_layers) {
        layers.append(QVariantMap{{QStringLiteral("soundId"), layer.soundId},
                                  {QStringLiteral("title"), layer.title},
                                  {QStringLiteral("coverAddress"), layer.cover},
                                  {QStringLiteral("volume"), layer.volume}});
    }
    return layers;
}

void Mixer::setMasterVolume(double position)
{
    position = qBound(0.0, position, 1.0);
    if (qFuzzyCompare(position, m_masterVolume))
        return;
    m_masterVolume = position;
    m_output->setMasterGain(VolumeCurve::gainForPosition(position));
    m_audio->session()->setVolume(position);
    emit masterVolumeChanged();
}

QStringList Mixer::savedMixNames() const
{
    return m_saved->names();
}

bool Mixer::canUndoRemove() const
{
    return m_saved->canUndoRemove();
}

QString Mixer::title() const
{
    if (!m_mixName.isEmpty())
        return m_mixName;
    QStringList titles;
    for (const Layer &layer : m_layers)
        titles.append(layer.title);
    return titles.join(QStringLiteral(", "));
}

StreamingPlayer *Mixer::playerOf(const Layer &layer) const
{
    return layer.player ? layer.player.get() : m_audio->player();
}

bool Mixer::addSound(const QString &soundId)
{
    const std::optional<PlayableSound> sound = lookUp(soundId);
    const bool playing =
        std::any_of(m_layers.cbegin(), m_layers.cend(), [&](const Layer &layer) { return layer.soundId == soundId; });
    if (!sound || !sound->canPlay || playing || !canAdd())
        return false;
    if (m_layers.empty()) {
        // Nothing plays yet: the sound becomes the sound, and plays.
        m_audio->loadSound(sound->audioAddress, sound->title, sound->coverAddress);
        m_audio->playCommand();
        return true;
    }
    Layer layer{
        soundId, sound->title, sound->audioAddress, sound->coverAddress, 1.0, m_makePlayer(sound->audioAddress)};
    StreamingPlayer *player = layer.player.get();
    // Each layer loops by itself; the answer to its end is the same as the first sound's.
    connect(player, &StreamingPlayer::endOfItem, player, [player] {
        player->seekToZero();
        player->play();
    });
    applyVolume(layer);
    if (m_audio->isPlaying())
        player->play();
    m_layers.push_back(std::move(layer));
    m_mixName.clear();
    remember();
    emit layersChanged();
    return true;
}

void Mixer::removeLayer(int index)
{
    if (index < 0 || index >= count())
        return;
    if (index == 0) {
        if (count() == 1) {
            m_audio->stop();
            return;
        }
        // The next layer becomes the first and goes on playing where it is.
        Layer &next = m_layers.at(1);
        m_loadingMain = true;
        m_audio->loadPlayer(std::move(next.player), next.title, next.cover);
        m_loadingMain = false;
    }
    m_layers.erase(m_layers.begin() + index);
    m_mixName.clear();
    remember();
    emit layersChanged();
}

void Mixer::setLayerVolume(int index, double position)
{
    if (index < 0 || index >= count())
        return;
    Layer &layer = m_layers.at(size_t(index));
    position = qBound(0.0, position, 1.0);
    if (qFuzzyCompare(1.0 + layer.volume, 1.0 + position))
        return;
    layer.volume = position;
    applyVolume(layer);
    rememberWhenResting();
    // layersChanged is not sent: the views would make their sliders again under the hand.
}

bool Mixer::saveMix(const QString &name)
{
    Mix mix = currentMix();
    mix.name = SavedMixes::cleanName(name);
    if (!m_saved->save(mix))
        return false;
    m_mixName = mix.name;
    remember();
    emit layersChanged();
    return true;
}

bool Mixer::playMix(const QString &name)
{
    const std::optional<Mix> mix = m_saved->mix(name);
    if (!mix || !loadMix(*mix, mix->name))
        return false;
    if (!m_audio->isPlaying())
        m_audio->playCommand();
    return true;
}

bool Mixer::renameMix(const QString &from, const QString &to)
{
    if (!m_saved->rename(from, to))
        return false;
    if (m_mixName == SavedMixes::cleanName(from)) {
        m_mixName = SavedMixes::cleanName(to);
        remember();
        emit layersChanged();
    }
    return true;
}

bool Mixer::removeMix(const QString &name)
{
    return m_saved->remove(name);
}

bool Mixer::undoRemoveMix()
{
    return m_saved->undoRemove();
}

void Mixer::clearMissingSounds()
{
    setMissing({});
}

int Mixer::firstSoundRow() const
{
    return m_layers.empty() ? -1 : rowOf(m_layers.front().soundId);
}

bool Mixer::restoreLastMix()
{
    const std::optional<Mix> mix = m_saved->lastMix();
    return mix && loadMix(*mix, mix->name);
}

bool Mixer::loadMix(const Mix &mix, const QString &name)
{
    const ResolvedMix resolved = resolveMix(mix, [this](const QString &id) {
        const std::optional<PlayableSound> sound = lookUp(id);
        return sound && sound->canPlay;
    });
    setMissing(resolved.missing);
    if (resolved.playable.isEmpty())
        return false;
    const bool playing = m_audio->isPlaying();
    m_layers.clear();
    const PlayableSound first = *lookUp(resolved.playable.constFirst().soundId);
    m_loadingMain = true;
    m_audio->loadSound(first.audioAddress, first.title, first.coverAddress);
    m_loadingMain = false;
    for (const MixLayer &saved : resolved.playable) {
        const PlayableSound sound = *lookUp(saved.soundId);
        Layer layer{saved.soundId, sound.title, sound.audioAddress, sound.coverAddress, saved.volume, {}};
        if (!m_layers.empty()) {
            layer.player = m_makePlayer(sound.audioAddress);
            StreamingPlayer *player = layer.player.get();
            connect(player, &StreamingPlayer::endOfItem, player, [player] {
                player->seekToZero();
                player->play();
            });
            if (playing)
                player->play();
        }
        applyVolume(layer);
        m_layers.push_back(std::move(layer));
    }
    m_mixName = name;
    remember();
    emit layersChanged();
    return true;
}

void Mixer::mainSoundChanged()
{
    if (m_loadingMain)
        return;
    // The sound was opened from the grid, or stopped: it replaces the whole mix.
    m_layers.clear();
    m_mixName.clear();
    if (m_audio->hasSound()) {
        const QUrl audio = m_audio->player()->currentItem();
        const SoundListModel::Entry *entry = m_catalogue->entry(rowOfAudio(audio));
        Layer layer;
        layer.audio = audio;
        if (entry) {
            layer.soundId = entry->sound.id;
            layer.title = entry->sound.nameSound;
            layer.cover = entry->coverAddress;
        }
        applyVolume(layer);
        m_layers.push_back(std::move(layer));
    }
    remember();
    emit layersChanged();
}

void Mixer::followPlaying()
{
    for (const Layer &layer : m_layers) {
        if (!layer.player)
            continue;
        if (m_audio->isPlaying())
            layer.player->play();
        else
            layer.player->pause();
    }
}

void Mixer::applyVolume(const Layer &layer)
{
    m_output->setLayerGain(playerOf(layer), VolumeCurve::gainForPosition(layer.volume));
}

Mix Mixer::currentMix() const
{
    Mix mix{m_mixName, {}};
    for (const Layer &layer : m_layers) {
        if (!layer.soundId.isEmpty())
            mix.layers.append(MixLayer{layer.soundId, layer.title, layer.volume});
    }
    return mix;
}

void Mixer::rememberWhenResting()
{
    m_pendingStore = m_clock->singleShot(storeDelay, [this] { remember(); });
}

void Mixer::storePendingVolumes()
{
    if (m_pendingStore.isActive())
        remember();
}

void Mixer::remember()
{
    m_pendingStore.cancel();
    // Stopping keeps the last mix: it is what the next launch brings back.
    if (const Mix mix = currentMix(); !mix.layers.isEmpty())
        m_saved->setLastMix(mix);
    m_audio->setTitle(title());
}

void Mixer::setMissing(const QStringList &missing)
{
    if (m_missing == missing)
        return;
    m_missing = missing;
    emit missingSoundsChanged();
}

int Mixer::rowOf(const QString &soundId) const
{
    for (int row = 0; row < m_catalogue->rowCount(); ++row) {
        if (m_catalogue->entry(row)->sound.id == soundId)
            return row;
    }
    return -1;
}

std::optional<PlayableSound> Mixer::lookUp(const QString &soundId) const
{
    if (m_sounds)
        return m_sounds->resolve(soundId);
    const SoundListModel::Entry *entry = m_catalogue->entry(rowOf(soundId));
    if (!entry)
        return std::nullopt;
    return PlayableSound{soundId, entry->sound.nameSound, entry->audioAddress, entry->coverAddress, entry->canPlay()};
}

int Mixer::rowOfAudio(const QUrl &audio) const
{
    for (int row = 0; row < m_catalogue->rowCount(); ++row) {
        if (m_catalogue->entry(row)->audioAddress == audio)
            return row;
    }
    return -1;
}
