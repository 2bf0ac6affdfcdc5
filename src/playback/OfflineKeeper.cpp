// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OfflineKeeper.h"

#include "OfflineDownload.h"
#include "SavedMixes.h"
#include "SoundCache.h"
#include "SoundResolver.h"

#include "platform/KeyValueStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

// Keeps a stored list of the sounds and mixes wanted offline, and matches it with running
// downloads and cached files. Keeping resolves an id to its address, saves the list, then
// downloads; removing erases the entry, saves, then drops audio that no other entry needs.
// Downloads are held by address, so a sound kept both alone and in a mix is fetched once. An
// address absent from the download table counts as whole, while a failed download stays there to
// be reported and tried again. Loading starts no download: resume() does that.
bool overHttp(const QUrl &address)
{
    return address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https");
}

} // namespace

OfflineKeeper::OfflineKeeper(SoundCache *cache, Clock *clock, QNetworkAccessManager *network, KeyValueStore *store,
                             SavedMixes *mixes, const SoundResolver *sounds, QObject *parent)
    : QObject(parent)
    , m_cache(cache)
    , m_clock(clock)
    , m_network(network)
    , m_store(store)
    , m_mixes(mixes)
    , m_sounds(sounds)
{
    load();
    connect(m_mixes, &SavedMixes::changed, this, &OfflineKeeper::forgetRemovedMixes);
}

// The downloads are children of this object and are deleted with it; each leaves its partial file
// for the next run.
OfflineKeeper::~OfflineKeeper() = default;

// Gives nothing for a sound that is unknown, cannot play or is not fetched over http(s). The
// address found now is what gets stored, so later steps need no resolver.
std::optional<OfflineKeeper::KeptSound> OfflineKeeper::resolve(const QString &soundId) const
{
    const std::optional<PlayableSound> sound = m_sounds->resolve(soundId);
    if (!sound || !sound->canPlay || !overHttp(sound->audioAddress))
        return std::nullopt;
    return KeptSound{soundId, sound->audioAddress};
}

bool OfflineKeeper::canKeep(const QString &soundId) const
{
    return resolve(soundId).has_value();
}

void OfflineKeeper::keepSound(const QString &soundId)
{
    // Looks only at sounds kept on their own: one already in a kept mix still gets its own entry,
    // and so outlives the mix.
    if (keptSoundIds().contains(soundId)) {
        // Asked again after a failure: tried again.
        for (const KeptSound &sound : std::as_const(m_keptSounds)) {
            if (sound.id == soundId)
                download(sound.address);
        }
        return;
    }
    const std::optional<KeptSound> sound = resolve(soundId);
    if (!sound)
        return;
    m_keptSounds.append(*sound);
    save();
    emit keptChanged();
    download(sound->address);
}

void OfflineKeeper::removeSound(const QString &soundId)
{
    const auto found = std::find_if(m_keptSounds.cbegin(), m_keptSounds.cend(),
                                    [&](const KeptSound &sound) { return sound.id == soundId; });
    if (found == m_keptSounds.cend())
        return;
    // Copied first, because erasing invalidates the iterator.
    const QUrl address = found->address;
    m_keptSounds.erase(found);
    save();
    // Has to follow the erase, or this very entry would still pin the address.
    letGoUnlessPinned(address);
    emit keptChanged();
}

void OfflineKeeper::keepMix(const QString &name)
{
    if (keptMixNames().contains(name))
        return;
    for (const Mix &mix : m_mixes->mixes()) {
        if (mix.name != name)
            continue;
        KeptMix kept{name, {}};
        // Layers that cannot be kept are skipped: a mix of three with one such layer stores two
        // sounds. With none left the mix is still kept by name.
        for (const MixLayer &layer : mix.layers) {
            if (const std::optional<KeptSound> sound = resolve(layer.soundId))
                kept.sounds.append(*sound);
        }
        m_keptMixes.append(kept);
        save();
        emit keptChanged();
        // Walks the local copy, so a keptChanged handler that alters the kept mixes cannot disturb
        // the loop. A sound layered twice is downloaded once, as download() returns for one
        // already running.
        for (const KeptSound &sound : std::as_const(kept.sounds))
            download(sound.address);
        return;
    }
}

void OfflineKeeper::removeMix(const QString &name)
{
    const auto found =
        std::find_if(m_keptMixes.cbegin(), m_keptMixes.cend(), [&](const KeptMix &mix) { return mix.name == name; });
    if (found == m_keptMixes.cend())
        return;
    const QList<KeptSound> sounds = found->sounds;
    m_keptMixes.erase(found);
    save();
    for (const KeptSound &sound : sounds)
        letGoUnlessPinned(sound.address);
    emit keptChanged();
}

void OfflineKeeper::forgetRemovedMixes()
{
    QSet<QString> saved;
    for (const Mix &mix : m_mixes->mixes())
        saved.insert(mix.name);
    // The names are a separate list, so removeMix() may erase entries during the loop.
    for (const QString &name : keptMixNames()) {
        if (!saved.contains(name))
            removeMix(name);
    }
}

void OfflineKeeper::letGoUnlessPinned(const QUrl &address)
{
    // Another entry may share the address: a sound removed on its own keeps its audio while a kept
    // mix still has it.
    if (pinnedAddresses().contains(address))
        return;
    // The download goes before the cached copy, so its file is closed and it can write nothing
    // more after the removal.
    if (OfflineDownload *download = m_downloads.take(address))
        delete download;
    m_lastPercent.remove(address);
    // Undone means the room comes back now, not when the cache next needs it.
    m_cache->remove(address);
    emit progressChanged();
}

QList<QUrl> OfflineKeeper::pinnedAddresses() const
{
    QList<QUrl> addresses;
    for (const KeptSound &sound : m_keptSounds)
        addresses.append(sound.address);
    for (const KeptMix &mix : m_keptMixes) {
        for (const KeptSound &sound : mix.sounds)
            addresses.append(sound.address);
    }
    return addresses;
}

void OfflineKeeper::resume()
{
    // Whole files are passed over, so they stay out of the download table. An address listed twice
    // starts one download.
    for (const QUrl &address : pinnedAddresses()) {
        if (!m_cache->isKept(address))
            download(address);
    }
}

void OfflineKeeper::resumeWaiting()
{
    // Only those waiting on the retry timer react; running and failed ones ignore the call.
    for (OfflineDownload *download : std::as_const(m_downloads))
        download->resumeNow();
}

void OfflineKeeper::download(const QUrl &address)
{
    // At most one download exists per address. A running one is left alone; a failed one is
    // deleted and its entry replaced below.
    if (OfflineDownload *running = m_downloads.value(address)) {
        if (!running->hasFailed())
            return;
        delete running;
    }
    // It begins from the event loop, so the connections below are in place before its first
    // signal.
    auto *download = new OfflineDownload(address, *m_cache, *m_clock, *m_network, this);
    m_downloads.insert(address, download);
    connect(download, &OfflineDownload::progressed, this, [this, download] {
        const qint64 total = download->totalBytes();
        // With 300 of 400 bytes this is 75. An unknown length gives 0, which is still told once
        // because the default below is -1.
        const int percent = total > 0 ? int(download->arrivedBytes() * 100 / total) : 0;
        if (m_lastPercent.value(download->address(), -1) != percent) {
            m_lastPercent.insert(download->address(), percent);
            emit progressChanged();
        }
    });
    connect(download, &OfflineDownload::finished, this, [this, download] {
        m_lastPercent.remove(download->address());
        // A finished download leaves the table, a failed one stays for failedSoundIds(). Deletion
        // is deferred because the download is still emitting this signal.
        if (download->isDone()) {
            m_downloads.remove(download->address());
            download->deleteLater();
        }
        emit progressChanged();
    });
    emit progressChanged();
}

// Sounds kept on their own are searched before those in mixes, and the first match wins if two ids
// share an address.
QString OfflineKeeper::idOf(const QUrl &address) const
{
    for (const KeptSound &sound : m_keptSounds) {
        if (sound.address == address)
            return sound.id;
    }
    for (const KeptMix &mix : m_keptMixes) {
        for (const KeptSound &sound : mix.sounds) {
            if (sound.address == address)
                return sound.id;
        }
    }
    return {};
}

// The mean over files, not bytes: one whole, one at 50 of 200 bytes and one of unknown length give
// (1 + 0.25 + 0) / 3, about 0.42.
double OfflineKeeper::fraction(const QList<QUrl> &addresses) const
{
    double sum = 0;
    for (const QUrl &address : addresses) {
        const OfflineDownload *download = m_downloads.value(address);
        if (!download)
            sum += 1; // whole (or let go)
        else if (download->totalBytes() > 0)
            sum += double(download->arrivedBytes()) / double(download->totalBytes());
    }
    // An empty list counts as complete, which also avoids dividing by zero.
    return addresses.isEmpty() ? 1 : sum / double(addresses.size());
}

QVariantMap OfflineKeeper::soundProgress() const
{
    QVariantMap progress;
    for (auto it = m_downloads.cbegin(); it != m_downloads.cend(); ++it) {
        // Sounds downloaded only for a mix appear here too, under their own ids.
        if (!it.value()->hasFailed())
            progress.insert(idOf(it.key()), fraction({it.key()}));
    }
    return progress;
}

QVariantMap OfflineKeeper::mixProgress() const
{
    QVariantMap progress;
    for (const KeptMix &mix : m_keptMixes) {
        QList<QUrl> addresses;
        bool underWay = false;
        for (const KeptSound &sound : mix.sounds) {
            addresses.append(sound.address);
            const OfflineDownload *download = m_downloads.value(sound.address);
            underWay = underWay || (download && !download->hasFailed());
        }
        // A mix is listed only while one of its downloads is running or waiting to retry. A failed
        // sound still counts in the mean with the part it had reached.
        if (underWay)
            progress.insert(mix.name, fraction(addresses));
    }
    return progress;
}

QStringList OfflineKeeper::failedSoundIds() const
{
    QStringList ids;
    for (auto it = m_downloads.cbegin(); it != m_downloads.cend(); ++it) {
        if (it.value()->hasFailed())
            ids.append(idOf(it.key()));
    }
    return ids;
}

QStringList OfflineKeeper::keptSoundIds() const
{
    QStringList ids;
    for (const KeptSound &sound : m_keptSounds)
        ids.append(sound.id);
    return ids;
}

QStringList OfflineKeeper::keptMixNames() const
{
    QStringList names;
    for (const KeptMix &mix : m_keptMixes)
        names.append(mix.name);
    return names;
}

namespace {

// Takes a generic list because KeptSound is private to the class. Addresses are written fully
// encoded, to suit the strict parsing in load().
QJsonArray soundsToJson(const auto &sounds)
{
    QJsonArray array;
    for (const auto &sound : sounds)
        array.append(QJsonObject{{QLatin1String("id"), sound.id},
                                 {QLatin1String("address"), sound.address.toString(QUrl::FullyEncoded)}});
    return array;
}

} // namespace

void OfflineKeeper::save() const
{
    QJsonArray mixes;
    for (const KeptMix &mix : m_keptMixes)
        mixes.append(
            QJsonObject{{QLatin1String("name"), mix.name}, {QLatin1String("sounds"), soundsToJson(mix.sounds)}});
    const QJsonObject object{{QLatin1String("sounds"), soundsToJson(m_keptSounds)}, {QLatin1String("mixes"), mixes}};
    m_store->setString(StoreKey, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

void OfflineKeeper::load()
{
    // Absent or malformed text gives an empty object, and so empty lists rather than an error.
    const QJsonObject object = QJsonDocument::fromJson(m_store->string(StoreKey, {}).toUtf8()).object();
    // Only what could have been stored is taken back: an address that is not http(s) is dropped.
    const auto soundsFrom = [](const QJsonArray &array) {
        QList<KeptSound> sounds;
        for (const QJsonValue &value : array) {
            const QString id = value[QLatin1String("id")].toString();
            const QUrl address(value[QLatin1String("address")].toString(), QUrl::StrictMode);
            if (!id.isEmpty() && address.isValid() && overHttp(address))
                sounds.append({id, address});
        }
        return sounds;
    };
    m_keptSounds = soundsFrom(object.value(QLatin1String("sounds")).toArray());
    for (const QJsonValue &value : object.value(QLatin1String("mixes")).toArray()) {
        const QString name = value[QLatin1String("name")].toString();
        // A mix whose sounds were all dropped is still taken back by name, as keepMix() allows one
        // without sounds.
        if (!name.isEmpty())
            m_keptMixes.append({name, soundsFrom(value[QLatin1String("sounds")].toArray())});
    }
}
