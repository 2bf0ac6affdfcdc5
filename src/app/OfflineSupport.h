// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/CatalogueSnapshot.h"
#include "platform/DocumentDatabase.h"
#include "platform/NetworkState.h"
#include "playback/OfflineKeeper.h"
#include "playback/SoundCache.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <qqmlintegration.h>

#include <memory>

class Clock;
class KeyValueStore;
class QNetworkAccessManager;
class SavedMixes;
class SoundResolver;
class ViewModel;

// What lets the app play with no network, wired together: the catalogue's kept copy, the kept
// sounds and their limit (the preference "soundCacheLimit", in megabytes, 0 for none), and
// whether the servers answer. Part of SonaviaApp's composition, split out so the root stays short.
class OfflineSupport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(bool online READ online NOTIFY onlineChanged)
    Q_PROPERTY(int cacheLimitMegabytes READ cacheLimitMegabytes WRITE setCacheLimitMegabytes NOTIFY cacheLimitChanged)
    Q_PROPERTY(QVariantList cacheLimitChoices READ cacheLimitChoiceList CONSTANT)
    // What a person keeps offline on purpose; made with protect(), before any view.
    Q_PROPERTY(OfflineKeeper *keeper READ keeper CONSTANT)
public:
    // Empty names mean the standard places under $XDG_CACHE_HOME/sonavia.
    struct Folders {
        QString catalogueFile;
        QString soundFolder;
    };

    OfflineSupport(const DatabaseSettings &catalogue, QUrl soundBase, Clock *clock, KeyValueStore *store,
                   QNetworkAccessManager *network, const Folders &folders = {}, QObject *parent = nullptr);
    ~OfflineSupport() override;

    // The catalogue fills from its kept copy and keeps it; its sounds tell whether they are kept.
    void attach(ViewModel *vm);
    // The sounds of saved mixes, found through sounds, leave the cache last; those kept offline
    // (sounds or saved mixes) never do.
    void protect(SavedMixes *mixes, const SoundResolver *sounds);
    // Follows the desktop's network monitor, clears what earlier runs left and resumes the
    // downloads kept offline; after the first frame.
    void start();

    SoundCache *soundCache() { return &m_cache; }
    NetworkState *networkState() { return &m_network; }
    OfflineKeeper *keeper() const { return m_keeper.get(); }
    bool online() const { return m_network.online(); }

    int cacheLimitMegabytes() const;
    void setCacheLimitMegabytes(int megabytes);
    static QList<int> cacheLimitChoices() { return {250, 1000, 5000, 0}; }
    static QVariantList cacheLimitChoiceList()
    {
        QVariantList list;
        for (int megabytes : cacheLimitChoices())
            list.append(megabytes);
        return list;
    }

    static inline const QString CacheLimitKey = QStringLiteral("soundCacheLimit");
    static constexpr int DefaultCacheLimitMegabytes = 1000;

signals:
    void onlineChanged();
    void cacheLimitChanged();

private:
    void probeSoundServer();

    CatalogueSnapshot m_snapshot;
    SoundCache m_cache;
    NetworkState m_network;
    KeyValueStore *m_store;
    QNetworkAccessManager *m_networkAccess;
    Clock *m_clock;
    std::unique_ptr<OfflineKeeper> m_keeper;
    QUrl m_soundBase;
    bool m_remoteCatalogue;
};
