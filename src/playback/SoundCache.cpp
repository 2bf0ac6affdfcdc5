// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundCache.h"

#include "SoundFetcher.h"

#include "platform/Clock.h"
#include "platform/LogCategories.h"
#include "platform/WholeFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Keeps fetched sounds in a folder, each as a data file and a small JSON record named by a hash of
// its address. A copy counts as kept while the size and modification time of its data file match
// the record. A finished download goes through adoptPartial(), which renames it into place, to
// recordKept(), which writes the record and then trims the cache to its limit. Data goes in before
// its record, so an interruption between the two leaves a copy that fails the check and is dropped
// by takeForPlaying() or cleanUp(). Pinned sounds stay outside the limit.
const QString DataSuffix = QStringLiteral(".sound");
const QString RecordSuffix = QStringLiteral(".json");
const QString PartialSuffix = QStringLiteral(".partial");
const QString PartialInfoSuffix = QStringLiteral(".partinfo");
// A SoundFetcher whose system cannot write a file under no name writes it under a temporary one
// (the kept name and six characters) until it is whole; one this old is no fetch under way.
constexpr qint64 AbandonedAfterMs = 24LL * 3600 * 1000;

qint64 modifiedMs(const QFileInfo &info)
{
    return info.lastModified().toMSecsSinceEpoch();
}

} // namespace

SoundCache::SoundCache(QString folder, Clock *clock, QNetworkAccessManager *network, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_clock(clock)
    , m_network(network)
{
}

SoundCache::~SoundCache() = default;

QString SoundCache::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/sounds");
}

// 40 hex digits keep 160 of the 256 bits. They hold no dot, so completeBaseName() gets the key
// back from a file name in cleanUp(), trim() and wholeBytes().
QString SoundCache::keyFor(const QUrl &address) const
{
    // The user and password of an address are part of what identifies it, but are hashed away.
    return QString::fromLatin1(
        QCryptographicHash::hash(address.toEncoded(), QCryptographicHash::Sha256).toHex().left(40));
}

QString SoundCache::dataPath(const QString &key) const
{
    return m_folder + QLatin1Char('/') + key + DataSuffix;
}

QString SoundCache::recordPath(const QString &key) const
{
    return m_folder + QLatin1Char('/') + key + RecordSuffix;
}

QString SoundCache::pathFor(const QUrl &address) const
{
    return dataPath(keyFor(address));
}

QString SoundCache::partialPathFor(const QUrl &address) const
{
    return m_folder + QLatin1Char('/') + keyFor(address) + PartialSuffix;
}

QString SoundCache::partialInfoPathFor(const QUrl &address) const
{
    return m_folder + QLatin1Char('/') + keyFor(address) + PartialInfoSuffix;
}

// Asks the m_pinned callback afresh on each call, so callers take the set once before their loop.
// Without a callback nothing is pinned.
QSet<QString> SoundCache::pinnedKeys() const
{
    QSet<QString> keys;
    if (m_pinned) {
        for (const QUrl &address : m_pinned())
            keys.insert(keyFor(address));
    }
    return keys;
}

std::optional<SoundCache::Record> SoundCache::readRecord(const QString &key) const
{
    QFile file(recordPath(key));
    // A record is a few short fields; a file above 64 KiB is not read into memory and counts as no
    // record.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024)
        return std::nullopt;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonValue length = object.value(QLatin1String("length"));
    const QJsonValue modified = object.value(QLatin1String("modified"));
    // Without these two isWhole() has nothing to compare, so the record is refused. A missing
    // lastPlayed merely reads as 0, which puts the copy among the first to be trimmed.
    if (!length.isDouble() || !modified.isDouble())
        return std::nullopt;
    Record record;
    record.length = length.toInteger();
    record.modifiedMs = modified.toInteger();
    record.lastPlayedMs = object.value(QLatin1String("lastPlayed")).toInteger();
    record.validators.etag = object.value(QLatin1String("etag")).toString().toLatin1();
    record.validators.lastModified = object.value(QLatin1String("lastModified")).toString().toLatin1();
    return record;
}

bool SoundCache::writeRecord(const QString &key, const Record &record) const
{
    const QJsonObject object{{QLatin1String("length"), record.length},
                             {QLatin1String("modified"), record.modifiedMs},
                             {QLatin1String("lastPlayed"), record.lastPlayedMs},
                             {QLatin1String("etag"), QString::fromLatin1(record.validators.etag)},
                             {QLatin1String("lastModified"), QString::fromLatin1(record.validators.lastModified)}};
    return replaceFileWhole(recordPath(key), QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Compares size and time without reading the content, which keeps it cheap enough to run over the
// whole folder. Any later write to the data file that changes either one makes the copy count as
// not kept.
bool SoundCache::isWhole(const QString &key, const Record &record) const
{
    const QFileInfo info(dataPath(key));
    return info.isFile() && info.size() == record.length && modifiedMs(info) == record.modifiedMs;
}

bool SoundCache::isKept(const QUrl &address) const
{
    const QString key = keyFor(address);
    const auto record = readRecord(key);
    return record && isWhole(key, *record);
}

// Returns the path of a whole copy and marks it as played now, or an empty string when the sound
// has to be fetched. A data file with no record, or one that no longer matches it, is deleted on
// the way.
QString SoundCache::takeForPlaying(const QUrl &address)
{
    const QString key = keyFor(address);
    auto record = readRecord(key);
    if (!record) {
        if (QFile::exists(dataPath(key)))
            forget(key);
        return {};
    }
    if (!isWhole(key, *record)) {
        qCInfo(lcPlayback, "The kept copy %s is not as it was written: fetched again", qPrintable(dataPath(key)));
        forget(key);
        return {};
    }
    record->lastPlayedMs = m_clock->now().toMSecsSinceEpoch();
    writeRecord(key, *record); // at worst it goes out of the cache sooner
    return dataPath(key);
}

SoundCache::Validators SoundCache::validators(const QUrl &address) const
{
    const auto record = readRecord(keyFor(address));
    return record ? record->validators : Validators{};
}

// Takes length and time from the data file on disk, so the file must already lie under its final
// name. If the record cannot be written the data goes too, because a copy without a record could
// not be checked later.
bool SoundCache::recordKept(const QUrl &address, const Validators &validators)
{
    const QString key = keyFor(address);
    const QFileInfo info(dataPath(key));
    Record record{info.size(), modifiedMs(info), m_clock->now().toMSecsSinceEpoch(), validators};
    if (!info.isFile() || !writeRecord(key, record)) {
        qCInfo(lcPlayback, "Cannot record the kept copy %s", qPrintable(dataPath(key)));
        forget(key);
        return false;
    }
    emit keptChanged();
    // Runs after the record is written, since trim() finds copies by their records; the new one is
    // counted with the rest.
    trim();
    return true;
}

bool SoundCache::adoptPartial(const QUrl &address, const Validators &validators)
{
    const QString partial = partialPathFor(address);
    // From here the partial file can no longer be resumed: it either becomes the kept copy or is
    // deleted below.
    QFile::remove(partialInfoPathFor(address));
    // rename(2) replaces a kept copy in one step: a reader sees the old bytes or the new ones.
    if (::rename(QFile::encodeName(partial).constData(), QFile::encodeName(pathFor(address)).constData()) != 0) {
        qCInfo(lcPlayback, "Cannot keep %s: %s", qPrintable(pathFor(address)), strerror(errno));
        QFile::remove(partial);
        return false;
    }
    return recordKept(address, validators);
}

void SoundCache::remove(const QUrl &address)
{
    // forget() leaves partial files alone, so they are removed here.
    QFile::remove(partialPathFor(address));
    QFile::remove(partialInfoPathFor(address));
    forget(keyFor(address));
}

void SoundCache::recordCurrent(const QUrl &address)
{
    const QString key = keyFor(address);
    if (auto record = readRecord(key); record && isWhole(key, *record)) {
        // Never moves the time back, even if the clock was set to an earlier hour. Length and
        // validators stay as recorded.
        record->lastPlayedMs = std::max(record->lastPlayedMs, m_clock->now().toMSecsSinceEpoch());
        writeRecord(key, *record);
    }
}

void SoundCache::forget(const QString &key)
{
    // Looked up before the deletion, so keptChanged() is sent just when there was a data file to
    // lose.
    const bool had = QFile::exists(dataPath(key));
    // The record goes first: if the data file is left behind, it reads as not kept.
    QFile::remove(recordPath(key));
    QFile::remove(dataPath(key));
    if (had)
        emit keptChanged();
}

void SoundCache::revalidate(const QUrl &address)
{
    const QString key = keyFor(address);
    // One check at a time for a key; without a network this does nothing.
    if (!m_network || m_revalidating.contains(key))
        return;
    auto *fetcher =
        new SoundFetcher(address, *m_clock, *m_network, SoundFetcher::Limits{}, this, validators(address), this);
    m_revalidating.insert(key, fetcher);
    connect(fetcher, &SoundFetcher::completed, this, [this, key, fetcher, address] {
        if (fetcher->isUnchanged())
            recordCurrent(address);
        // Taken out of the map so that a later call can check this sound again. The fetcher is
        // still emitting its signal here, so it is deleted later, from the event loop.
        m_revalidating.remove(key);
        fetcher->deleteLater();
    });
}

void SoundCache::cleanUp()
{
    QDir dir(m_folder);
    const qint64 now = m_clock->now().toMSecsSinceEpoch();
    QSet<QString> keys;
    const QSet<QString> pinned = pinnedKeys();
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString name = info.fileName();
        // Tested before the age rule below, so a pinned sound's partial download is kept however
        // old it is, and others go at once.
        if (name.endsWith(PartialSuffix) || name.endsWith(PartialInfoSuffix)) {
            // A download kept offline resumes from these; one no longer asked for is let go.
            if (!pinned.contains(info.completeBaseName()))
                QFile::remove(info.filePath());
            continue;
        }
        if (name.endsWith(DataSuffix) || name.endsWith(RecordSuffix)) {
            // Keys come from data files and records alike, so either one left without its partner
            // is found below. The set holds a key once when both exist.
            keys.insert(info.completeBaseName());
            continue;
        }
        // Copies an earlier version streamed into and never used again (sound-XXXXXX), and the
        // temporary names of fetches a crash ended. A second instance's fetch is younger.
        if (name.startsWith(QLatin1String("sound-")) || now - modifiedMs(info) > AbandonedAfterMs)
            QFile::remove(info.filePath());
    }
    for (const QString &key : std::as_const(keys)) {
        const auto record = readRecord(key);
        if (!record || !isWhole(key, *record))
            forget(key);
    }
    trim();
}

void SoundCache::trim()
{
    // A limit of 0 means no limit.
    if (m_limit <= 0)
        return;
    struct Kept {
        QString key;
        qint64 length;
        qint64 lastPlayedMs;
        bool inMix;
    };
    QSet<QString> protectedKeys;
    if (m_protected) {
        for (const QUrl &address : m_protected())
            protectedKeys.insert(keyFor(address));
    }
    const QSet<QString> pinned = pinnedKeys();
    QList<Kept> kept;
    qint64 total = 0;
    const QDir dir(m_folder);
    for (const QFileInfo &info : dir.entryInfoList({QLatin1Char('*') + RecordSuffix}, QDir::Files)) {
        const QString key = info.completeBaseName();
        const auto record = readRecord(key);
        // Pinned copies neither count towards the limit nor can be removed by it.
        if (!record || pinned.contains(key))
            continue;
        kept.append({key, record->length, record->lastPlayedMs, protectedKeys.contains(key)});
        total += record->length;
    }
    if (total <= m_limit)
        return;
    // First out first: not in a mix before in a mix, then the least recently played.
    std::sort(kept.begin(), kept.end(), [](const Kept &a, const Kept &b) {
        // With a limit of 100, take A (60, played at 1), B (50, in a mix, played at 0) and C (30,
        // played at 2). The total is 140; A goes first, leaving 80, and B stays although it was
        // played longest ago.
        return a.inMix != b.inMix ? !a.inMix : a.lastPlayedMs < b.lastPlayedMs;
    });
    for (const Kept &entry : std::as_const(kept)) {
        if (total <= m_limit)
            break;
        // Copies in a mix come last in the order but are not exempt: they go too if removing the
        // others is not enough.
        forget(entry.key);
        total -= entry.length;
    }
}

void SoundCache::setLimitBytes(qint64 limit)
{
    // A negative limit becomes 0 and so switches trimming off.
    m_limit = std::max<qint64>(0, limit);
    trim();
}

qint64 SoundCache::keptBytes() const
{
    // Leaves pinned copies out, as trim() does when it measures against the limit.
    return wholeBytes(false);
}

qint64 SoundCache::pinnedBytes() const
{
    return wholeBytes(true);
}

// Reads each matching record from disk on every call, so the cost grows with the folder. Unlike
// trim(), it counts a copy only if isWhole() accepts it.
qint64 SoundCache::wholeBytes(bool pinned) const
{
    const QSet<QString> pinnedKeys = this->pinnedKeys();
    qint64 total = 0;
    const QDir dir(m_folder);
    for (const QFileInfo &info : dir.entryInfoList({QLatin1Char('*') + RecordSuffix}, QDir::Files)) {
        const QString key = info.completeBaseName();
        if (pinnedKeys.contains(key) != pinned)
            continue;
        if (const auto record = readRecord(key); record && isWhole(key, *record))
            total += record->length;
    }
    return total;
}
