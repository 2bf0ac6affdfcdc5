// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AudioPlayer.h"

#include "CoverLoader.h"
#include "LayerMotion.h"
#include "MixOutput.h"
#include "VolumeCurve.h"

#include "platform/LogCategories.h"

#include <QPointer>

// Keeps the list of layers that play and drives the players, the mix and the media session from
// it. Loads and edits build layers with makeLayer and let them go with dropLayers, which keeps the
// mix's per-layer settings in step with the list; the session and the signals then tell the
// result. Play and pause from the media controls come back through handlers into playCommand and
// pauseCommand. Covers arrive later through a callback, so each load takes a new number from
// m_load and a late cover is known by its old one.
AudioPlayer::AudioPlayer(StreamingPlayerFactory makePlayer, QObject *parent)
    : AudioPlayer(std::move(makePlayer), nullptr, nullptr, nullptr, nullptr, parent)
{
}

AudioPlayer::AudioPlayer(StreamingPlayerFactory makePlayer, MediaSession *session, CoverLoader *covers, QObject *parent)
    : AudioPlayer(std::move(makePlayer), session, covers, nullptr, nullptr, parent)
{
}

AudioPlayer::AudioPlayer(StreamingPlayerFactory makePlayer, MediaSession *session, CoverLoader *covers, MixOutput *mix,
                         const SoundResolver *sounds, QObject *parent)
    : QObject(parent)
    , m_makePlayer(std::move(makePlayer))
    , m_session(session)
    , m_covers(covers)
    , m_mix(mix)
    , m_sounds(sounds)
{
    if (!m_session) {
        m_ownSession = std::make_unique<MediaSession>();
        m_session = m_ownSession.get();
    }
    if (!m_mix) {
        m_ownMix = std::make_unique<MixOutput>(createAudioOutput);
        m_mix = m_ownMix.get();
    }
    // Made with no address and no input. It also lets publishNowPlaying read a rate after a sound
    // without an address was loaded, when there is no layer to ask.
    m_emptyPlayer = m_makePlayer(QUrl(), {});
    // The media controls' volume is the master volume.
    m_session->setVolume(m_masterVolume);
    // The handler holds a bare this, so the destructor has to clear it before a shared session
    // could call it again.
    m_session->setVolumeHandler([this](double volume) { setMasterVolume(volume); });
    publishStatus();
}

AudioPlayer::~AudioPlayer()
{
    m_session->setVolumeHandler({});
    // A session passed in may live on after the player, so it must not go on showing a sound that
    // has ended. One of the player's own goes with it and needs none of this.
    if (m_commandsRegistered && m_session != m_ownSession.get()) {
        m_session->setPlayHandler({});
        m_session->setPauseHandler({});
        m_session->setPlaybackStatus(PlaybackStatus::Stopped);
    }
    // The players' inputs leave the mix before an own mix goes.
    m_layers.clear();
}

MixOutput *AudioPlayer::mix() const
{
    return m_mix.data();
}

StreamingPlayer *AudioPlayer::player() const
{
    return m_layers.empty() ? m_emptyPlayer.get() : m_layers.front().player.get();
}

void AudioPlayer::setIsPlaying(bool playing)
{
    if (m_isPlaying == playing)
        return;
    m_isPlaying = playing;
    publishStatus();
    emit isPlayingChanged();
}

QStringList AudioPlayer::soundIds() const
{
    QStringList ids;
    for (const Layer &layer : m_layers)
        ids.append(layer.soundId);
    return ids;
}

bool AudioPlayer::canPlaySound(const QString &soundId) const
{
    const std::optional<PlayableSound> sound = m_sounds ? m_sounds->resolve(soundId) : std::nullopt;
    return sound && sound->canPlay;
}

void AudioPlayer::setMixName(const QString &name)
{
    if (m_mixName == name)
        return;
    m_mixName = name;
    publishTitle();
    emit layersChanged();
}

QString AudioPlayer::title() const
{
    if (m_layers.empty())
        return m_loadedTitle;
    if (!m_mixName.isEmpty())
        return m_mixName;
    QStringList titles;
    for (const Layer &layer : m_layers)
        titles.append(layer.title);
    return titles.join(QStringLiteral(", "));
}

void AudioPlayer::publishStatus()
{
    if (m_isPlaying)
        m_session->setPlaybackStatus(PlaybackStatus::Playing);
    else
        m_session->setPlaybackStatus(hasSound() ? PlaybackStatus::Paused : PlaybackStatus::Stopped);
}

quint64 AudioPlayer::seedOf(const Layer &layer)
{
    // The seed comes from the sound and not from layer.id, which is new for each layer made, so
    // loading the same sound again starts from the same input.
    return layerSeed(layer.soundId.isEmpty() ? layer.audio.toString() : layer.soundId);
}

AudioPlayer::Layer AudioPlayer::makeLayer(const QString &soundId, const QString &title, const QUrl &audio,
                                          const QUrl &cover, double volume, bool play, const LayerOptions &options)
{
    Layer layer{m_nextLayerId++, soundId, title, audio, cover, volume, options.bounded(), nullptr};
    // The gain and the options are set before the player makes its input, so the layer joins
    // as it should sound.
    AudioOutputFactory input = [](const QAudioFormat &, QObject *) -> AudioOutput * { return nullptr; };
    // m_mix is null once a shared mix has been deleted. The player is still made then, with a
    // factory that gives it no output.
    if (m_mix) {
        m_mix->setLayerGain(layer.id, VolumeCurve::gainForPosition(volume));
        // Plain options need not be sent: the id is new, so the mix holds no older options under
        // it that would have to be replaced.
        if (!layer.options.isPlain())
            m_mix->setLayerOptions(layer.id, layer.options, seedOf(layer));
        input = m_mix->inputFactory(layer.id);
    }
    layer.player = m_makePlayer(audio, input);
    if (play)
        layer.player->play();
    return layer;
}

// The range must lie within m_layers. The mix forgets each id first, while the layer can still be
// read; the erase then destroys the players.
void AudioPlayer::dropLayers(std::vector<Layer>::iterator first, std::vector<Layer>::iterator last)
{
    for (auto layer = first; layer != last; ++layer) {
        if (m_mix)
            m_mix->forgetLayer(layer->id);
    }
    m_layers.erase(first, last);
}

void AudioPlayer::replaceLayers(std::vector<Layer> layers)
{
    // The previous players go before the next play, so two sounds never play at once.
    dropLayers(m_layers.begin(), m_layers.end());
    m_layers = std::move(layers);
    // Both names are cleared here, so a caller sets its own only after this call: loadSound its
    // title, loadLayers its mix name.
    m_mixName.clear();
    m_loadedTitle.clear();
}

void AudioPlayer::loadSound(const QUrl &url, const QString &title, const QUrl &imageURL)
{
    loadSound(PlayableSound{QString(), title, url, imageURL, !url.isEmpty()});
}

void AudioPlayer::loadSound(const PlayableSound &sound)
{
    // The desktop has no audio session to configure or activate: sound keeps playing with the
    // window hidden, minimised or unfocused, since nothing here listens to those events.
    dropLayers(m_layers.begin(), m_layers.end()); // before the next player is made
    std::vector<Layer> layers;
    if (!sound.audioAddress.isEmpty())
        layers.push_back(makeLayer(sound.id, sound.title, sound.audioAddress, sound.coverAddress, 1.0, false));
    replaceLayers(std::move(layers));
    m_loadedTitle = sound.title;
    registerRemoteCommands();
    publishStatus();
    // The layers, the title and the status already agree at this point, so a slot that reads them
    // back sees the new sound.
    emit playerChanged();
    emit layersChanged();
    loadNowPlaying(sound.title, sound.coverAddress);
}

bool AudioPlayer::loadLayers(const QList<MixLayer> &saved, const QString &mixName)
{
    std::vector<PlayableSound> sounds;
    for (const MixLayer &layer : saved) {
        const std::optional<PlayableSound> sound = m_sounds ? m_sounds->resolve(layer.soundId) : std::nullopt;
        // Only sounds that can play count towards the limit. Of eight saved with the second unable
        // to play, the first and the third to seventh are loaded.
        if (sound && sound->canPlay && int(sounds.size()) < maxLayers)
            sounds.push_back(*sound);
    }
    // Tested before anything is dropped, so a mix with nothing to play leaves the current layers
    // as they were.
    if (sounds.empty())
        return false;
    // The old layers have to go before the loop below, because makeLayer starts each new player at
    // once when m_isPlaying is set.
    dropLayers(m_layers.begin(), m_layers.end());
    std::vector<Layer> layers;
    for (size_t i = 0; i < sounds.size(); ++i) {
        // Matched by id, since left-out sounds shift the indexes: if the first saved layer cannot
        // play, sounds[0] belongs to saved[1]. The dereference needs the resolver to return a
        // sound under the id it was asked for.
        const MixLayer &kept = *std::find_if(saved.cbegin(), saved.cend(),
                                             [&](const MixLayer &layer) { return layer.soundId == sounds[i].id; });
        layers.push_back(makeLayer(sounds[i].id, sounds[i].title, sounds[i].audioAddress, sounds[i].coverAddress,
                                   kept.volume, m_isPlaying, kept.options));
    }
    replaceLayers(std::move(layers));
    m_mixName = mixName;
    registerRemoteCommands();
    publishStatus();
    emit playerChanged();
    emit layersChanged();
    loadNowPlaying(title(), m_layers.front().cover);
    return true;
}

bool AudioPlayer::addSound(const QString &soundId)
{
    const std::optional<PlayableSound> sound = m_sounds ? m_sounds->resolve(soundId) : std::nullopt;
    if (!sound || !sound->canPlay || soundIds().contains(soundId) || !canAdd())
        return false;
    if (m_layers.empty()) {
        // Nothing plays yet: the sound becomes what plays, and plays.
        loadSound(*sound);
        playCommand();
        return true;
    }
    m_layers.push_back(makeLayer(sound->id, sound->title, sound->audioAddress, sound->coverAddress, 1.0, m_isPlaying));
    // Appending never changes the first layer, and its player keeps its address even if the vector
    // moves its layers, so layersEdited only publishes the title again and the cover stays.
    layersEdited(player());
    return true;
}

void AudioPlayer::removeLayer(int index)
{
    if (index < 0 || index >= layerCount())
        return;
    // The last layer must leave through stop(), because layersEdited reads m_layers.front().
    if (layerCount() == 1) {
        stop();
        return;
    }
    // Kept only to be compared after the drop. When index is 0 this player is destroyed, so the
    // pointer must not be followed.
    StreamingPlayer *firstBefore = player();
    // The next layer, if it becomes the first, plays on where it is.
    dropLayers(m_layers.begin() + index, m_layers.begin() + index + 1);
    layersEdited(firstBefore);
}

void AudioPlayer::layersEdited(StreamingPlayer *firstBefore)
{
    // An edited mix is no longer the saved one. The name goes before title() is read below, so the
    // title falls back to the names of the sounds.
    m_mixName.clear();
    if (player() != firstBefore) {
        emit playerChanged();
        loadNowPlaying(title(), m_layers.front().cover);
    } else {
        publishTitle();
    }
    emit layersChanged();
}

void AudioPlayer::setLayerVolume(int index, double position)
{
    if (index < 0 || index >= layerCount())
        return;
    Layer &layer = m_layers.at(size_t(index));
    position = qBound(0.0, position, 1.0);
    // qFuzzyCompare is relative, and against 0.0 it accepts nothing but an exact 0.0. Adding 1.0
    // to both sides makes tiny differences near silence count as equal too.
    if (qFuzzyCompare(1.0 + layer.volume, 1.0 + position))
        return;
    layer.volume = position;
    applyVolume(layer);
    // layersChanged is not sent: the views would make their sliders again under the hand.
}

void AudioPlayer::setLayerOptions(int index, const LayerOptions &options)
{
    if (index < 0 || index >= layerCount())
        return;
    Layer &layer = m_layers.at(size_t(index));
    // Compared in bounded form, as they are stored, so values out of range that come down to the
    // current ones change nothing and send no signal.
    if (layer.options == options.bounded())
        return;
    layer.options = options.bounded();
    if (m_mix)
        m_mix->setLayerOptions(layer.id, layer.options, seedOf(layer));
    emit layerOptionsChanged(index);
}

void AudioPlayer::applyVolume(const Layer &layer)
{
    if (m_mix)
        m_mix->setLayerGain(layer.id, VolumeCurve::gainForPosition(layer.volume));
}

void AudioPlayer::setMasterVolume(double position)
{
    position = qBound(0.0, position, 1.0);
    if (qFuzzyCompare(position, m_masterVolume))
        return;
    m_masterVolume = position;
    // The mix takes a gain from the curve, while the session below is given the slider position
    // itself.
    if (m_mix)
        m_mix->setMasterGain(VolumeCurve::gainForPosition(position));
    m_session->setVolume(position);
    emit masterVolumeChanged();
}

void AudioPlayer::stop()
{
    // If it was playing, this reports Paused for a moment, as the layers are still there. The
    // publishStatus after they are gone turns that into Stopped.
    setIsPlaying(false);
    const bool hadLayers = !m_layers.empty();
    replaceLayers({});
    // Makes a cover still on its way stale, so it cannot put the stopped sound back on the media
    // controls.
    ++m_load;
    m_session->setNowPlaying(std::nullopt);
    publishStatus();
    emit playerChanged();
    if (hadLayers)
        emit layersChanged();
    emit titleChanged();
}

void AudioPlayer::playPause()
{
    m_session->sendPlayPause();
}

void AudioPlayer::planLevel(const QList<GainSchedule::Point> &msFromNow)
{
    if (m_mix)
        m_mix->planLevel(msFromNow);
}

void AudioPlayer::loadNowPlaying(const QString &loadedTitle, const QUrl &cover)
{
    // If one sound takes number 4 and the next takes 5, the first one's cover arrives with 4, no
    // longer matches m_load and is dropped.
    const quint64 load = ++m_load;
    // The previous sound's information goes at once: the media controls never show a sound
    // that is not loaded, even while this one's cover is still on its way.
    m_session->setNowPlaying(std::nullopt);
    emit titleChanged();
    if (!m_covers) {
        publishNowPlaying(load, loadedTitle, {});
        return;
    }
    // The cover may arrive after the player has been destroyed; the guarded pointer is null by
    // then and the callback does nothing.
    QPointer<AudioPlayer> self(this);
    m_covers->load(cover, [self, load, loadedTitle](QImage artwork) {
        if (self)
            self->publishNowPlaying(load, loadedTitle, std::move(artwork));
    });
}

void AudioPlayer::publishTitle()
{
    emit titleChanged();
    // Before the cover has come, the publication still to come carries the new title.
    if (std::optional<NowPlayingInfo> info = m_session->nowPlaying(); info && hasSound()) {
        // Only the title is replaced, so the artwork that came with the cover stays without being
        // loaded again.
        info->title = title();
        m_session->setNowPlaying(std::move(info));
    }
}

void AudioPlayer::publishNowPlaying(quint64 load, const QString &loadedTitle, QImage artwork)
{
    if (load != m_load) {
        // A newer load or a stop came first.
        qCDebug(lcPlayback) << "Dropped the stale cover of" << loadedTitle;
        return;
    }
    if (artwork.isNull())
        qCDebug(lcPlayback) << "No cover for" << title() << "- the media controls show the title alone";
    NowPlayingInfo info;
    // Read now and not taken from loadedTitle, since layers may have joined or a mix name been set
    // while the cover was loading.
    info.title = title();
    info.artwork = std::move(artwork);
    info.isLiveStream = true;
    info.playbackRate = player()->rate();
    m_session->setNowPlaying(std::move(info));
}

void AudioPlayer::registerRemoteCommands()
{
    if (m_commandsRegistered)
        return;
    m_commandsRegistered = true;
    // The handlers do not keep the player alive.
    QPointer<AudioPlayer> self(this);
    m_session->setPlayHandler([self] { return self ? self->playCommand() : RemoteCommandStatus::CommandFailed; });
    m_session->setPauseHandler([self] { return self ? self->pauseCommand() : RemoteCommandStatus::CommandFailed; });
}

RemoteCommandStatus AudioPlayer::playCommand()
{
    // With no sound loaded (before the first, after stop, or a sound without an address) there
    // is nothing to play: reporting Playing would leave the next sound showing pause in silence.
    if (m_isPlaying || !hasSound()) {
        qCDebug(lcPlayback) << "Play refused:" << (m_isPlaying ? "already playing" : "no sound loaded");
        return RemoteCommandStatus::CommandFailed;
    }
    setIsPlaying(true);
    for (const Layer &layer : m_layers)
        layer.player->play();
    return RemoteCommandStatus::Success;
}

RemoteCommandStatus AudioPlayer::pauseCommand()
{
    if (!m_isPlaying) {
        qCDebug(lcPlayback) << "Pause refused: not playing";
        return RemoteCommandStatus::CommandFailed;
    }
    // The layers stay loaded, so the session shows Paused and not Stopped, and a later playCommand
    // can start the same players again.
    setIsPlaying(false);
    for (const Layer &layer : m_layers)
        layer.player->pause();
    return RemoteCommandStatus::Success;
}
