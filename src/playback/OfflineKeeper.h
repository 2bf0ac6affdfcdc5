// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <qqmlintegration.h>

#include <memory>

class Clock;
class KeyValueStore;
class OfflineDownload;
class QNetworkAccessManager;
class SavedMixes;
class SoundCache;
class SoundResolver;

// The sounds and saved mixes a person asked to keep offline ("Keep offline"): downloaded now,
// kept whatever the cache's limit, and let go when asked. What is kept is stored under
// "offlineCopies" with each sound's address, so the downloads resume at the next launch before
// the catalogue answers (or with no catalogue at all).
class OfflineKeeper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    // The ids of the sounds kept on their own, and the names of the mixes kept.
    Q_PROPERTY(QStringList sounds READ keptSoundIds NOTIFY keptChanged)
    Q_PROPERTY(QStringList mixes READ keptMixNames NOTIFY keptChanged)
    // How far the downloads under way are, 0 to 1: by sound id, and by mix name.
    Q_PROPERTY(QVariantMap soundProgress READ soundProgress NOTIFY progressChanged)
    Q_PROPERTY(QVariantMap mixProgress READ mixProgress NOTIFY progressChanged)
    // The sounds whose download gave up (the disk, or the server refused): kept asked for, tried
    // again at the next launch.
    Q_PROPERTY(QStringList failed READ failedSoundIds NOTIFY progressChanged)
public:
    OfflineKeeper(SoundCache *cache, Clock *clock, QNetworkAccessManager *network, KeyValueStore *store,
                  SavedMixes *mixes, const SoundResolver *sounds, QObject *parent = nullptr);
    ~OfflineKeeper() override;

    // Whether the sound can be kept at all (its audio comes over http or https).
    Q_INVOKABLE bool canKeep(const QString &soundId) const;
    Q_INVOKABLE void keepSound(const QString &soundId);
    Q_INVOKABLE void removeSound(const QString &soundId);
    Q_INVOKABLE void keepMix(const QString &name);
    Q_INVOKABLE void removeMix(const QString &name);

    QStringList keptSoundIds() const;
    QStringList keptMixNames() const;
    QVariantMap soundProgress() const;
    QVariantMap mixProgress() const;
    QStringList failedSoundIds() const;

    // Every address kept offline, for the cache to spare.
    QList<QUrl> pinnedAddresses() const;
    // Starts the downloads of whatever is kept and not yet whole (at launch).
    void resume();
    // The network came back: the downloads waiting to retry try now.
    void resumeWaiting();

    static inline const QString StoreKey = QStringLiteral("offlineCopies");

signals:
    void keptChanged();
    void progressChanged();

private:
    struct KeptSound {
        QString id;
        QUrl address;
    };
    struct KeptMix {
        QString name;
        QList<KeptSound> sounds;
    };
    std::optional<KeptSound> resolve(const QString &soundId) const;
    void load();
    void save() const;
    void download(const QUrl &address);
    void letGoUnlessPinned(const QUrl &address);
    void forgetRemovedMixes();
    double fraction(const QList<QUrl> &addresses) const;
    QString idOf(const QUrl &address) const;

    SoundCache *m_cache;
    Clock *m_clock;
    QNetworkAccessManager *m_network;
    KeyValueStore *m_store;
    SavedMixes *m_mixes;
    const SoundResolver *m_sounds;
    QList<KeptSound> m_keptSounds;
    QList<KeptMix> m_keptMixes;
    QHash<QUrl, OfflineDownload *> m_downloads;
    QHash<QUrl, int> m_lastPercent; // what was last told, so progress is told once a percent
};
