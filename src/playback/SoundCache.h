// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>

class Clock;
class QNetworkAccessManager;
class SoundFetcher;

// The sounds fetched to play, kept on disk so they play again with no network. One folder
// ($XDG_CACHE_HOME/sonavia/sounds); each sound is two files named by a hash of its address (the
// address itself never makes a name): the bytes (.sound) and what is known of them (.json: their
// length and modification time as written, the server's ETag and Last-Modified, when it was last
// played).
//
// The bytes are written by a SoundFetcher under no name at all and given their name only once
// whole (see SoundFetcher), so a crash, a full disk or a second instance never leaves a partial
// file under a kept name. A kept sound is used only while its file has exactly the length and the
// modification time recorded when it was written: a truncated or replaced file is not played as
// whole, and is forgotten.
//
// The folder is held to a limit (0: none): the least recently played go first, the sounds of
// saved mixes last. Sounds kept offline on purpose (pinned) are never let go for it and count
// apart; their downloads under way lie beside them as <hash>.partial and <hash>.partinfo, which
// outlive a quit so the download resumes where it stopped.
class SoundCache : public QObject {
    Q_OBJECT
public:
    struct Validators {
        QByteArray etag;
        QByteArray lastModified;
        bool isEmpty() const { return etag.isEmpty() && lastModified.isEmpty(); }
    };

    // Revalidation asks the server through network, the app's shared manager; with none, a kept
    // sound plays as kept and is never asked about.
    SoundCache(QString folder, Clock *clock, QNetworkAccessManager *network, QObject *parent = nullptr);
    ~SoundCache() override;

    // $XDG_CACHE_HOME/sonavia/sounds
    static QString defaultFolder();
    QString folder() const { return m_folder; }

    // Bytes; 0 means no limit. Going lower trims at once.
    void setLimitBytes(qint64 limit);
    qint64 limitBytes() const { return m_limit; }
    // The addresses whose sounds go last (those of saved mixes).
    void setProtectedAddresses(std::function<QList<QUrl>()> addresses) { m_protected = std::move(addresses); }

    // The addresses kept offline on purpose: outside the limit, and their partial downloads stay.
    void setPinnedAddresses(std::function<QList<QUrl>()> addresses) { m_pinned = std::move(addresses); }

    // Where the bytes of the sound at address are kept once whole.
    QString pathFor(const QUrl &address) const;
    // The sound is kept whole (checked against the disk, not only the record).
    bool isKept(const QUrl &address) const;
    // The kept file of the sound, counted as played now; empty when it is not kept whole (a damaged
    // copy is forgotten on the way).
    QString takeForPlaying(const QUrl &address);
    Validators validators(const QUrl &address) const;

    // A fetcher put whole bytes at pathFor(address): records them, then holds the folder to its
    // limit. False when the record could not be written (the bytes are then removed).
    bool recordKept(const QUrl &address, const Validators &validators);
    // A download kept offline is whole at partialPathFor(address): it takes the kept name in one
    // step and is recorded. False (and the partial bytes removed) when that fails.
    bool adoptPartial(const QUrl &address, const Validators &validators);
    // Where a download kept offline puts its bytes, and what it knows of them, until whole.
    QString partialPathFor(const QUrl &address) const;
    QString partialInfoPathFor(const QUrl &address) const;
    // Lets the sound go: its kept bytes, its record and any partial download.
    void remove(const QUrl &address);

    // The server said the kept copy is still current.
    void recordCurrent(const QUrl &address);

    // Asks the server whether the kept copy changed (If-None-Match / If-Modified-Since) and fetches
    // it again only when it did. The copy being played is untouched until a new one is whole.
    void revalidate(const QUrl &address);

    // Removes what a crash or an earlier version left: bytes with no record or a record with no
    // bytes, anything not named as this cache names things. Then holds the folder to its limit.
    void cleanUp();
    // Least recently played first out, saved mixes' sounds last, until within the limit.
    void trim();
    // Bytes of the sounds kept whole that count against the limit (the pinned ones count apart).
    qint64 keptBytes() const;
    // Bytes of the pinned sounds kept whole.
    qint64 pinnedBytes() const;

    // A fetch reached the server (an answer, whatever its status) or found nobody there.
    void reportFetchAnswered() { emit serverAnswered(); }
    void reportFetchUnanswered() { emit serverUnreachable(); }

signals:
    // A sound joined or left the kept ones.
    void keptChanged();
    void serverAnswered();
    void serverUnreachable();

private:
    struct Record {
        qint64 length = 0;
        qint64 modifiedMs = 0;
        qint64 lastPlayedMs = 0;
        Validators validators;
    };
    QString keyFor(const QUrl &address) const;
    QString dataPath(const QString &key) const;
    QString recordPath(const QString &key) const;
    std::optional<Record> readRecord(const QString &key) const;
    bool writeRecord(const QString &key, const Record &record) const;
    bool isWhole(const QString &key, const Record &record) const;
    void forget(const QString &key);
    QSet<QString> pinnedKeys() const;
    qint64 wholeBytes(bool pinned) const;

    QString m_folder;
    Clock *m_clock;
    QNetworkAccessManager *m_network;
    qint64 m_limit = 0;
    std::function<QList<QUrl>()> m_protected;
    std::function<QList<QUrl>()> m_pinned;
    QHash<QString, SoundFetcher *> m_revalidating;
};
