// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OfflineSupport.h"

#include "catalogue/ViewModel.h"
#include "platform/KeyValueStore.h"
#include "playback/SavedMixes.h"
#include "playback/SoundResolver.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// What names the catalogue a kept copy belongs to: its address with no user or password (never
// written to the disk) and, for CouchDB, the database.
QString catalogueSource(const DatabaseSettings &settings)
{
    // The result goes both into the default file path and into the snapshot itself, so two
    // databases at one address give different strings.
    return settings.address.adjusted(QUrl::RemoveUserInfo).toString() + QLatin1Char(' ') + settings.couchDatabase;
}

bool isLocal(const QUrl &address)
{
    return address.isLocalFile() || address.scheme() == QLatin1String("qrc") ||
           address.scheme() == QLatin1String("file");
}

} // namespace

// The snapshot, the cache and the network state are built from the parameters, because m_store,
// m_networkAccess and m_clock are declared after them and are not set yet at that point.
OfflineSupport::OfflineSupport(const DatabaseSettings &catalogue, QUrl soundBase, Clock *clock, KeyValueStore *store,
                               QNetworkAccessManager *network, const Folders &folders, QObject *parent)
    : QObject(parent)
    , m_snapshot(folders.catalogueFile.isEmpty() ? CatalogueSnapshot::defaultFilePath(catalogueSource(catalogue))
                                                 : folders.catalogueFile,
                 catalogueSource(catalogue))
    , m_cache(folders.soundFolder.isEmpty() ? SoundCache::defaultFolder() : folders.soundFolder, clock, network)
    , m_network(clock)
    , m_store(store)
    , m_networkAccess(network)
    , m_clock(clock)
    , m_soundBase(std::move(soundBase))
    , m_remoteCatalogue(!isLocal(catalogue.address))
{
    // A megabyte is 1,000,000 bytes here. The cast comes before the multiplication because the
    // largest choice, 5000, makes 5,000,000,000 bytes, more than a 32-bit int holds.
    m_cache.setLimitBytes(qint64(cacheLimitMegabytes()) * 1000 * 1000);
    // setCacheLimitMegabytes() only stores the value; the cache gets the new limit, and the views
    // their signal, from here.
    connect(m_store, &KeyValueStore::valueChanged, this, [this](const QString &key) {
        if (key != CacheLimitKey)
            return;
        m_cache.setLimitBytes(qint64(cacheLimitMegabytes()) * 1000 * 1000);
        emit cacheLimitChanged();
    });
    connect(&m_network, &NetworkState::onlineChanged, this, &OfflineSupport::onlineChanged);
    connect(&m_cache, &SoundCache::serverAnswered, &m_network, &NetworkState::reportAnswered);
    connect(&m_cache, &SoundCache::serverUnreachable, &m_network, &NetworkState::reportUnreachable);
    connect(&m_network, &NetworkState::probeWanted, this, &OfflineSupport::probeSoundServer);
}

OfflineSupport::~OfflineSupport() = default;

void OfflineSupport::attach(ViewModel *vm)
{
    vm->setSnapshot(&m_snapshot);
    SoundListModel *sounds = vm->sounds();
    // The lookup holds this object, so the list must not ask it once this object is gone.
    sounds->setKeptLookup([this](const QUrl &address) { return m_cache.isKept(address); });
    connect(&m_cache, &SoundCache::keptChanged, sounds, &SoundListModel::keptChanged);
    // A catalogue in a file says nothing of the network.
    if (m_remoteCatalogue) {
        connect(vm, &ViewModel::catalogueReached, &m_network, &NetworkState::reportAnswered);
        connect(vm, &ViewModel::catalogueUnreachable, &m_network, &NetworkState::reportUnreachable);
    }
    // Back online, the catalogue catches up with what changed meanwhile.
    connect(&m_network, &NetworkState::probeWanted, vm, &ViewModel::refreshSounds);
}

// Call this before start(), which resumes the kept downloads only if the keeper exists. Both
// arguments are held as plain pointers and must outlive their use by the cache and the keeper.
void OfflineSupport::protect(SavedMixes *mixes, const SoundResolver *sounds)
{
    // The list is built afresh at each call, so a mix saved later is covered without telling the
    // cache. A layer whose sound cannot be resolved at that moment is left out.
    m_cache.setProtectedAddresses([mixes, sounds] {
        QList<QUrl> addresses;
        for (const Mix &mix : mixes->mixes()) {
            for (const MixLayer &layer : mix.layers) {
                if (const std::optional<PlayableSound> sound = sounds->resolve(layer.soundId))
                    addresses.append(sound->audioAddress);
            }
        }
        return addresses;
    });
    m_keeper = std::make_unique<OfflineKeeper>(&m_cache, m_clock, m_networkAccess, m_store, mixes, sounds);
    // The lambda uses m_keeper unchecked, so it is handed over only once the keeper has been made.
    m_cache.setPinnedAddresses([this] { return m_keeper->pinnedAddresses(); });
    // The signal tells of going offline as well, hence the check. With the keeper as context, the
    // connection ends when the keeper does.
    connect(&m_network, &NetworkState::onlineChanged, m_keeper.get(), [this] {
        if (m_network.online())
            m_keeper->resumeWaiting();
    });
}

void OfflineSupport::start()
{
    m_network.followSystemMonitor();
    m_cache.cleanUp();
    if (m_keeper)
        m_keeper->resume();
}

int OfflineSupport::cacheLimitMegabytes() const
{
    const qint64 stored = m_store->integer(CacheLimitKey, DefaultCacheLimitMegabytes);
    // A stored number that is not among the choices, such as 300, reads as the default 1000.
    return cacheLimitChoices().contains(int(stored)) ? int(stored) : DefaultCacheLimitMegabytes;
}

void OfflineSupport::setCacheLimitMegabytes(int megabytes)
{
    if (cacheLimitChoices().contains(megabytes))
        m_store->setInteger(CacheLimitKey, megabytes);
}

void OfflineSupport::probeSoundServer()
{
    // The catalogue's own read tells for a remote catalogue; the sounds' server is asked too,
    // with a request that carries no body.
    if (m_soundBase.scheme() != QLatin1String("http") && m_soundBase.scheme() != QLatin1String("https"))
        return;
    QNetworkRequest request(m_soundBase);
    // In milliseconds. When it runs out Qt aborts the request, which still emits finished but
    // without a status, so it ends as unreachable below.
    request.setTransferTimeout(10000);
    QNetworkReply *reply = m_networkAccess->head(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        // A status of any kind, even 404 or 500, proves that a server answered; a refused
        // connection or a failed name look-up leaves none.
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            m_network.reportAnswered();
        else
            m_network.reportUnreachable();
    });
}
