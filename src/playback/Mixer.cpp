// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Mixer.h"

#include "AudioPlayer.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {
// Rounds to the nearest whole percent, halves away from zero: 0.354 gives 35.
int percent(double fraction)
{
    return int(std::lround(fraction * 100));
}

// A duration as a person says it: seconds under two minutes, else minutes (or hours).
QString duration(double seconds)
{
    // The unit is chosen before rounding, so a value just under a limit keeps the smaller unit:
    // 119.6 is told as "120 s", 150 as "3 min".
    if (seconds < 120)
        return Mixer::tr("%1 s").arg(std::lround(seconds));
    if (seconds < 2 * 3600)
        return Mixer::tr("%1 min").arg(std::lround(seconds / 60));
    // Two significant digits, with the decimal sign of the user's locale: 9000 seconds is 2.5
    // hours.
    return Mixer::tr("%1 h").arg(QLocale().toString(seconds / 3600, 'g', 2));
}
} // namespace

Mixer::Mixer(AudioPlayer *audio, SavedMixes *saved, Clock *clock, QObject *parent)
    : QObject(parent)
    , m_audio(audio)
    , m_saved(saved)
    , m_clock(clock)
{
    // Whatever changed what plays (here, a card opened, a stop), it is the last mix from now on.
    connect(m_audio, &AudioPlayer::layersChanged, this, [this] {
        remember();
        // Sent after the store, so a view that reacts to the signal finds the last mix already up
        // to date.
        emit layersChanged();
        // The descriptions and living flags notify through this signal alone; without it they
        // would keep the old rows when a layer joins or leaves.
        emit layerOptionsChanged();
    });
    connect(m_audio, &AudioPlayer::masterVolumeChanged, this, &Mixer::masterVolumeChanged);
    connect(m_saved, &SavedMixes::changed, this, &Mixer::savedMixesChanged);
}

// Uses the player and the saved mixes one last time, so both must outlive the Mixer.
Mixer::~Mixer()
{
    storePendingVolumes();
    // The base class drops connections only after the members here are gone; a signal from the
    // player in between would run remember() on destroyed members.
    m_audio->disconnect(this);
}

QVariantList Mixer::layers() const
{
    QVariantList layers;
    for (int i = 0; i < count(); ++i)
        layers.append(layer(i));
    return layers;
}

QStringList Mixer::layerDescriptions() const
{
    QStringList descriptions;
    for (const AudioPlayer::Layer &layer : m_audio->layers())
        descriptions.append(describe(layer.options));
    return descriptions;
}

QVariantList Mixer::livingLayers() const
{
    QVariantList living;
    for (const AudioPlayer::Layer &layer : m_audio->layers())
        living.append(!layer.options.isPlain());
    return living;
}

QVariantMap Mixer::layer(int index) const
{
    // An index out of range gives an empty map rather than an error.
    if (index < 0 || index >= count())
        return {};
    const AudioPlayer::Layer &layer = m_audio->layers().at(size_t(index));
    const LayerOptions &options = layer.options;
    return QVariantMap{{QStringLiteral("soundId"), layer.soundId},
                       {QStringLiteral("title"), layer.title},
                       {QStringLiteral("coverAddress"), layer.cover},
                       {QStringLiteral("volume"), layer.volume},
                       {QStringLiteral("drift"), options.drift.on},
                       {QStringLiteral("driftLow"), options.drift.low},
                       {QStringLiteral("driftHigh"), options.drift.high},
                       {QStringLiteral("driftPace"), int(options.drift.pace)},
                       {QStringLiteral("nowAndThen"), options.nowAndThen.on},
                       {QStringLiteral("heardMin"), options.nowAndThen.heardMin},
                       {QStringLiteral("heardMax"), options.nowAndThen.heardMax},
                       {QStringLiteral("restMin"), options.nowAndThen.restMin},
                       {QStringLiteral("restMax"), options.nowAndThen.restMax},
                       {QStringLiteral("pan"), options.pan},
                       {QStringLiteral("description"), describe(options)}};
}

int Mixer::count() const
{
    return m_audio->layerCount();
}

bool Mixer::canAdd() const
{
    return m_audio->canAdd();
}

QStringList Mixer::soundIds() const
{
    return m_audio->soundIds();
}

double Mixer::masterVolume() const
{
    return m_audio->masterVolume();
}

void Mixer::setMasterVolume(double position)
{
    m_audio->setMasterVolume(position);
}

QString Mixer::mixName() const
{
    return m_audio->mixName();
}

QString Mixer::title() const
{
    return m_audio->title();
}

QStringList Mixer::savedMixNames() const
{
    return m_saved->names();
}

bool Mixer::canUndoRemove() const
{
    return m_saved->canUndoRemove();
}

bool Mixer::addSound(const QString &soundId)
{
    return m_audio->addSound(soundId);
}

void Mixer::removeLayer(int index)
{
    m_audio->removeLayer(index);
}

void Mixer::removeSound(const QString &soundId)
{
    // The position in soundIds() is used as the layer's index, so the player must keep both lists
    // in the same order. An empty id is refused, as it could match a layer that has no sound id.
    const qsizetype index = m_audio->soundIds().indexOf(soundId);
    if (!soundId.isEmpty() && index >= 0)
        m_audio->removeLayer(int(index));
}

void Mixer::setLayerVolume(int index, double position)
{
    // -1 marks an index out of range; the call still goes to the player, but nothing is stored for
    // it.
    const double before = index >= 0 && index < count() ? m_audio->layers().at(size_t(index)).volume : -1;
    m_audio->setLayerVolume(index, position);
    // Compares what the player now holds, not the position asked for, so a call that leaves the
    // volume as it was does not start the wait again.
    if (before >= 0 && m_audio->layers().at(size_t(index)).volume != before)
        rememberWhenResting();
}

// Edits a copy of the layer's options and hands it to the player only when the result differs, so
// the setters below need no checks of index or change.
void Mixer::changeOptions(int index, const std::function<void(LayerOptions &)> &change)
{
    if (index < 0 || index >= count())
        return;
    LayerOptions options = m_audio->layers().at(size_t(index)).options;
    change(options);
    // Compared once bounded: a value pushed past a limit the layer already sits at is no change,
    // and neither stores nor signals.
    if (options.bounded() == m_audio->layers().at(size_t(index)).options)
        return;
    m_audio->setLayerOptions(index, options);
    rememberWhenResting();
    emit layerOptionsChanged();
}

void Mixer::setLayerDrift(int index, bool on, double low, double high, int pace)
{
    changeOptions(index, [&](LayerOptions &options) {
        // Held to 0-2 before the cast, so that 5 becomes 2 and not an enum value that names no
        // pace.
        options.drift = {on, low, high, DriftPace(std::clamp(pace, 0, 2))};
    });
}

void Mixer::setLayerNowAndThen(int index, bool on, double heardMin, double heardMax, double restMin, double restMax)
{
    changeOptions(index, [&](LayerOptions &options) {
        options.nowAndThen.on = on;
        options.nowAndThen.heardMin = heardMin;
        options.nowAndThen.heardMax = heardMax;
        options.nowAndThen.restMin = restMin;
        options.nowAndThen.restMax = restMax;
    });
}

// A pan of -0.004 is kept as 0, one of 0.006 stays and is told as 1 percent, so a placed layer is
// not described as 0 percent off.
void Mixer::setLayerPan(int index, double pan)
{
    // The slider's steps land on the middle exactly, where the layer is plain again.
    changeOptions(index, [&](LayerOptions &options) { options.pan = std::abs(pan) < 0.005 ? 0.0 : pan; });
}

// Each option that is on adds one part, in a fixed order: a drift from 0.3 to 0.8 with a pan of
// -0.25 gives "Drifts between 30 and 80 percent. Placed 25 percent left".
QString Mixer::describe(const LayerOptions &options)
{
    QStringList parts;
    if (options.drift.on)
        parts.append(
            tr("Drifts between %1 and %2 percent").arg(percent(options.drift.low)).arg(percent(options.drift.high)));
    if (options.nowAndThen.on) {
        const LayerOccurrences &times = options.nowAndThen;
        parts.append(tr("Comes and goes: heard %1 to %2, rests %3 to %4")
                         .arg(duration(times.heardMin), duration(times.heardMax), duration(times.restMin),
                              duration(times.restMax)));
    }
    if (options.pan < 0)
        parts.append(tr("Placed %1 percent left").arg(percent(-options.pan)));
    else if (options.pan > 0)
        parts.append(tr("Placed %1 percent right").arg(percent(options.pan)));
    return parts.isEmpty() ? tr("Steady, in the middle") : parts.join(QStringLiteral(". "));
}

bool Mixer::saveMix(const QString &name)
{
    Mix mix = currentMix();
    // Cleaned here so that the store and the player get the same name, which renameMix() later
    // compares.
    mix.name = SavedMixes::cleanName(name);
    if (!m_saved->save(mix))
        return false;
    // Only after a successful save: a refused one leaves the player's mix name as it was.
    m_audio->setMixName(mix.name);
    return true;
}

bool Mixer::playMix(const QString &name)
{
    const std::optional<Mix> mix = m_saved->mix(name);
    // An unknown name leaves the list of missing sounds alone; a known mix updates it even when
    // none of its sounds can play.
    if (!mix || !loadMix(*mix))
        return false;
    if (!m_audio->isPlaying())
        m_audio->playCommand();
    return true;
}

bool Mixer::renameMix(const QString &from, const QString &to)
{
    if (!m_saved->rename(from, to))
        return false;
    // The player is given cleaned names, so the raw text from the caller might not match.
    if (m_audio->mixName() == SavedMixes::cleanName(from))
        m_audio->setMixName(SavedMixes::cleanName(to));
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

QString Mixer::firstSoundId() const
{
    return m_audio->layers().empty() ? QString() : m_audio->layers().front().soundId;
}

bool Mixer::restoreLastMix()
{
    const std::optional<Mix> mix = m_saved->lastMix();
    // Unlike playMix(), sends no play command after loading.
    return mix && loadMix(*mix);
}

bool Mixer::loadMix(const Mix &mix)
{
    // Splits the mix by what the player can play now: of three layers with one unknown sound, two
    // are loaded and the third is listed as missing.
    const ResolvedMix resolved = resolveMix(mix, [this](const QString &id) { return m_audio->canPlaySound(id); });
    setMissing(resolved.missing);
    // The check for an empty list comes first, so a mix with nothing playable does not replace
    // what plays.
    return !resolved.playable.isEmpty() && m_audio->loadLayers(resolved.playable, mix.name);
}

Mix Mixer::currentMix() const
{
    Mix mix{m_audio->mixName(), {}};
    for (const AudioPlayer::Layer &layer : m_audio->layers()) {
        // A layer without a sound id is left out, since loadMix() looks sounds up by id and could
        // not bring it back.
        if (!layer.soundId.isEmpty())
            mix.layers.append(MixLayer{layer.soundId, layer.title, layer.volume, layer.options});
    }
    return mix;
}

void Mixer::rememberWhenResting()
{
    // The layers are read when the timer fires, so one store covers every step of a drag. This
    // relies on replacing the handle to drop the shot that was waiting.
    m_pendingStore = m_clock->singleShot(storeDelay, [this] { remember(); });
}

void Mixer::storePendingVolumes()
{
    if (m_pendingStore.isActive())
        remember();
}

void Mixer::remember()
{
    // Whatever was waiting is covered by this store; left running, it would write the same mix a
    // second time.
    m_pendingStore.cancel();
    // Stopping keeps the last mix: it is what the next launch brings back.
    if (const Mix mix = currentMix(); !mix.layers.isEmpty())
        m_saved->setLastMix(mix);
}

void Mixer::setMissing(const QStringList &missing)
{
    // The order counts in this comparison; an equal list sends no signal.
    if (m_missing == missing)
        return;
    // Set before the signal, as listeners read the list back from missingSounds().
    m_missing = missing;
    emit missingSoundsChanged();
}
