// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OwnSoundLibrary.h"

#include "platform/BackgroundTask.h"
#include "platform/KeyValueStore.h"
#include "platform/LogCategories.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/resource.h>

namespace {

// Keeps a list of sound files from the user's disk, some added by hand and some found in watched
// folders, and saves it as JSON under three keys. Paths from either source go through queue and
// runBatches to a background thread that probes them, and applyProbes turns the results into rows
// or refusal messages. Folder changes lead through rescanSoon and rescan to applyScan, which drops
// rows whose files left and queues new ones. The entries and path sets are changed in the
// callbacks and public methods, not in the background work, which gets copies. Changes are saved
// after a delay, and the destructor writes what is still waiting.
const QString OwnSoundsKey = QStringLiteral("ownSounds");
const QString FoldersKey = QStringLiteral("ownSoundFolders");
const QString RemovedKey = QStringLiteral("ownSoundsRemoved");

// A name as one line a person can read: line breaks and other control characters become spaces.
QString oneLine(QString text)
{
    // Simplifying alone would leave control characters that are not white space, such as a bell.
    // After this loop it also trims the ends and joins runs of spaces, so a name broken by a
    // carriage return and line feed gets one space there.
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return text.simplified();
}

QJsonArray toJson(const QStringList &list)
{
    return QJsonArray::fromStringList(list);
}

QStringList stringsOf(const QJsonArray &array)
{
    QStringList strings;
    for (const QJsonValue &value : array) {
        // Entries that are not text, or are empty, are dropped, so a damaged list still gives its
        // usable paths.
        if (value.isString() && !value.toString().isEmpty())
            strings.append(value.toString());
    }
    return strings;
}

// The pool's thread runs below the interface thread (Linux gives each thread its own nice value).
void yieldToInterface()
{
    // One flag per thread: the priority is set once on each thread, and a thread the pool starts
    // later sets its own.
    thread_local bool lowered = false;
    if (!lowered) {
        setpriority(PRIO_PROCESS, 0, 10);
        lowered = true;
    }
}

QJsonArray arrayAt(const KeyValueStore *store, const QString &key)
{
    // A key with no value, text that is not JSON and JSON that is not an array all come out as an
    // empty array, so callers need no error path.
    return QJsonDocument::fromJson(store->string(key, QString()).toUtf8()).array();
}

} // namespace

OwnSoundLibrary::OwnSoundLibrary(KeyValueStore *store, Clock *clock, QString defaultFolder, QString coverFolder,
                                 QObject *parent)
    : QAbstractListModel(parent)
    , m_store(store)
    , m_clock(clock)
    , m_defaultFolder(std::move(defaultFolder))
    , m_coverFolder(std::move(coverFolder))
{
    // With one thread, folder listings and probe batches take turns instead of competing for the
    // disk.
    m_pool.setMaxThreadCount(1);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &OwnSoundLibrary::rescanSoon);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &OwnSoundLibrary::rescanSoon);
    // What was kept is there at once, so a mix restored before the folders are looked at finds
    // its sounds.
    load();
}

OwnSoundLibrary::~OwnSoundLibrary()
{
    // A delayed save would be lost with its timer, so it is written now.
    storePending();
}

void OwnSoundLibrary::start()
{
    // The folder has to exist before rescan, because watch passes over paths that are not
    // directories.
    QDir().mkpath(m_defaultFolder);
    // Has to come before the cover loop below, which leaves out missing files by this flag.
    checkMissing();
    // Files added by hand are watched through their folders, so their leaving (and coming back)
    // is seen.
    QStringList parents;
    for (const Entry &entry : std::as_const(m_entries)) {
        if (entry.origin == Origin::Added)
            parents.append(QFileInfo(entry.path).absolutePath());
    }
    watch(parents);
    // A cover the cache lost is drawn or read again.
    QList<Pending> covers;
    for (const Entry &entry : std::as_const(m_entries)) {
        if (!entry.missing && (entry.coverFile.isEmpty() || !QFileInfo::exists(entry.coverFile)))
            covers.append({entry.path, entry.origin});
    }
    // These paths belong to known sounds, so applyProbes finds their rows and renews title and
    // cover instead of adding rows.
    queue(covers);
    rescan();
}

int OwnSoundLibrary::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant OwnSoundLibrary::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    case SoundIdRole:
        return entry.id;
    case NameSoundRole:
    case Qt::DisplayRole:
        return entry.name();
    case CoverAddressRole:
        return entry.coverFile.isEmpty() ? QUrl() : QUrl::fromLocalFile(entry.coverFile);
    case AudioAddressRole:
        return QUrl::fromLocalFile(entry.path);
    case CanPlayRole:
        return !entry.missing;
    case MissingRole:
        return entry.missing;
    case FileNameRole:
        return oneLine(QFileInfo(entry.path).fileName());
    default:
        return {};
    }
}

QHash<int, QByteArray> OwnSoundLibrary::roleNames() const
{
    return {{SoundIdRole, "soundId"},           {NameSoundRole, "nameSound"}, {CoverAddressRole, "coverAddress"},
            {AudioAddressRole, "audioAddress"}, {CanPlayRole, "canPlay"},     {MissingRole, "missing"},
            {FileNameRole, "fileName"}};
}

QString OwnSoundLibrary::soundPatterns() const
{
    return soundNameFilters().join(QLatin1Char(' '));
}

std::optional<OwnSoundLibrary::Resolved> OwnSoundLibrary::resolve(const QString &soundId) const
{
    const int row = rowOf(soundId);
    if (row < 0)
        return std::nullopt;
    const Entry &entry = m_entries.at(row);
    return Resolved{entry.name(), QUrl::fromLocalFile(entry.path),
                    entry.coverFile.isEmpty() ? QUrl() : QUrl::fromLocalFile(entry.coverFile), !entry.missing};
}

int OwnSoundLibrary::rowOf(const QString &soundId) const
{
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries.at(row).id == soundId)
            return row;
    }
    return -1;
}

QVariantMap OwnSoundLibrary::get(int row) const
{
    // A row out of range gives an empty map. Otherwise the keys are the role names, so a caller
    // reads the same names here as in a delegate.
    if (row < 0 || row >= m_entries.size())
        return {};
    const QModelIndex at = index(row);
    QVariantMap map;
    const QHash<int, QByteArray> roles = roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        map.insert(QString::fromLatin1(it.value()), data(at, it.key()));
    return map;
}

void OwnSoundLibrary::addFiles(const QStringList &paths)
{
    QList<Pending> pending;
    for (const QString &given : paths) {
        // A relative path is taken from the current directory; an absolute one stays as it is.
        const QFileInfo info(QDir::current().absoluteFilePath(given));
        if (info.isDir()) {
            // A folder brings the sound files below it, as files added by hand: they stay when
            // the folder changes, unlike a watched folder's.
            for (const QString &file : soundFilesBelow(info.absoluteFilePath(), nullptr))
                pending.append({file, Origin::Added});
            continue;
        }
        pending.append({info.absoluteFilePath(), Origin::Added});
    }
    for (const Pending &p : std::as_const(pending)) {
        // The canonical path is empty when the file does not exist, and the path as given then
        // stands in for it. Choosing a file by hand lifts an earlier refusal or removal; a save is
        // asked for just when a removal was lifted, since refusals are not saved.
        const QString canonical = QFileInfo(p.path).canonicalFilePath();
        m_refusedPaths.remove(canonical.isEmpty() ? p.path : canonical);
        if (!canonical.isEmpty() && m_removedPaths.remove(canonical))
            storeSoon();
    }
    queue(pending);
}

void OwnSoundLibrary::addUrls(const QList<QUrl> &urls)
{
    QStringList paths;
    for (const QUrl &url : urls) {
        // Addresses that are not local files are passed over without a message.
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    addFiles(paths);
}

bool OwnSoundLibrary::rename(const QString &soundId, const QString &name)
{
    const int row = rowOf(soundId);
    if (row < 0)
        return false;
    Entry &entry = m_entries[row];
    // Cleaned before it is compared: with the title "Rain", a new name of " Rain " becomes "Rain",
    // equals the title and is not kept as a custom name.
    entry.customName = oneLine(name).left(maxNameLength);
    if (entry.customName == entry.title)
        entry.customName.clear();
    changed(row);
    return true;
}

bool OwnSoundLibrary::remove(const QString &soundId)
{
    const int row = rowOf(soundId);
    if (row < 0)
        return false;
    // A watched folder's file would come back at the next look at the folder: it is kept out.
    if (m_entries.at(row).origin == Origin::Folder)
        m_removedPaths.insert(m_entries.at(row).path);
    beginRemoveRows({}, row, row);
    m_entries.removeAt(row);
    endRemoveRows();
    emit countChanged();
    emit soundsChanged();
    storeSoon();
    return true;
}

void OwnSoundLibrary::addFolder(const QUrl &folder)
{
    // Canonical paths make two spellings of one folder, or a link to it, count as the same. A
    // folder that does not exist gives an empty path and is ignored.
    const QString path = QFileInfo(folder.isLocalFile() ? folder.toLocalFile() : folder.toString()).canonicalFilePath();
    if (path.isEmpty() || path == QFileInfo(m_defaultFolder).canonicalFilePath() || m_folders.contains(path))
        return;
    m_folders.append(path);
    emit foldersChanged();
    storeSoon();
    rescan();
}

void OwnSoundLibrary::removeFolder(const QString &folder)
{
    if (!m_folders.removeOne(folder))
        return;
    emit foldersChanged();
    storeSoon();
    // The new listing no longer covers this folder, so applyScan removes its sounds, except those
    // added by hand or also found in another watched folder.
    rescan();
}

void OwnSoundLibrary::dismissMessages()
{
    if (m_messages.isEmpty())
        return;
    m_messages.clear();
    emit messagesChanged();
}

void OwnSoundLibrary::load()
{
    m_folders = stringsOf(arrayAt(m_store, FoldersKey));
    const QStringList removed = stringsOf(arrayAt(m_store, RemovedKey));
    m_removedPaths = QSet<QString>(removed.cbegin(), removed.cend());
    QList<Entry> entries;
    QSet<QString> ids;
    for (const QJsonValue &value : arrayAt(m_store, OwnSoundsKey)) {
        const QJsonObject object = value.toObject();
        Entry entry;
        entry.path = object.value(QStringLiteral("path")).toString();
        // A relative path would mean a different file depending on the current directory, so such
        // an entry is skipped.
        if (entry.path.isEmpty() || !QDir::isAbsolutePath(entry.path))
            continue;
        // The id is the path's: one edited by hand cannot point a sound at another file.
        entry.id = ownSoundIdFor(entry.path);
        // Ids have to be unique for rowOf; of two saved entries with the same path the first
        // stays.
        if (ids.contains(entry.id))
            continue;
        ids.insert(entry.id);
        entry.title = oneLine(object.value(QStringLiteral("title")).toString());
        // An entry with no title takes the file name without its last suffix: "rain.soft.mp3"
        // gives "rain.soft".
        if (entry.title.isEmpty())
            entry.title = oneLine(QFileInfo(entry.path).completeBaseName());
        entry.customName = oneLine(object.value(QStringLiteral("name")).toString()).left(maxNameLength);
        entry.coverFile = object.value(QStringLiteral("cover")).toString();
        // A missing or unknown origin counts as added by hand, the choice under which a folder
        // listing does not remove the sound.
        entry.origin = object.value(QStringLiteral("origin")).toString() == QLatin1String("folder") ? Origin::Folder
                                                                                                    : Origin::Added;
        entries.append(entry);
    }
    beginResetModel();
    m_entries = entries;
    endResetModel();
    emit countChanged();
    emit foldersChanged();
}

void OwnSoundLibrary::store()
{
    // This write covers what the timer was waiting for, so a second one is not needed.
    m_pendingStore.cancel();
    QJsonArray sounds;
    for (const Entry &entry : std::as_const(m_entries)) {
        QJsonObject object{{QStringLiteral("path"), entry.path},
                           {QStringLiteral("title"), entry.title},
                           {QStringLiteral("cover"), entry.coverFile},
                           {QStringLiteral("origin"),
                            entry.origin == Origin::Folder ? QStringLiteral("folder") : QStringLiteral("file")}};
        if (!entry.customName.isEmpty())
            object.insert(QStringLiteral("name"), entry.customName);
        sounds.append(object);
    }
    // Named so that it lives until the function returns and spans the three values written below.
    const KeyValueStore::Batch batch(m_store);
    m_store->setString(OwnSoundsKey, QString::fromUtf8(QJsonDocument(sounds).toJson(QJsonDocument::Compact)));
    m_store->setString(FoldersKey, QString::fromUtf8(QJsonDocument(toJson(m_folders)).toJson(QJsonDocument::Compact)));
    QStringList removed(m_removedPaths.cbegin(), m_removedPaths.cend());
    // A set has no fixed order; sorting gives the same text for the same paths.
    removed.sort();
    m_store->setString(RemovedKey, QString::fromUtf8(QJsonDocument(toJson(removed)).toJson(QJsonDocument::Compact)));
}

void OwnSoundLibrary::storeSoon()
{
    // A folder of thousands arrives in many batches; the file is written once they rest.
    m_pendingStore = m_clock->singleShot(storeDelay, [this] { store(); });
}

void OwnSoundLibrary::storePending()
{
    if (m_pendingStore.isActive())
        store();
}

void OwnSoundLibrary::queue(const QList<Pending> &pending)
{
    int added = 0;
    for (const Pending &p : pending) {
        // A path stays in this set until applyProbes handles it, so one being probed right now is
        // not queued twice. Of three paths with one already queued, two are added and the total
        // grows by two.
        if (m_queuedPaths.contains(p.path))
            continue;
        m_queuedPaths.insert(p.path);
        m_queue.append(p);
        ++added;
    }
    if (added == 0)
        return;
    m_progressTotal += added;
    emit progressChanged();
    runBatches();
}

void OwnSoundLibrary::runBatches()
{
    // Two batches queued at a time, so the thread never waits for the next.
    while (m_batchesRunning < 2 && !m_queue.isEmpty()) {
        // The last batch may be shorter; removing by its real size keeps the queue in step.
        const QList<Pending> batch = m_queue.mid(0, probesPerBatch);
        m_queue.remove(0, batch.size());
        ++m_batchesRunning;
        // Copied so the background function does not reach into this object from another thread.
        const QString coverFolder = m_coverFolder;
        runInBackground<QList<OwnSoundProbe>>(
            this,
            [batch, coverFolder] {
                yieldToInterface();
                QList<OwnSoundProbe> probes;
                for (const Pending &p : batch)
                    probes.append(probeOwnSound(p.path, coverFolder));
                return probes;
            },
            [this, batch](const QList<OwnSoundProbe> &probes) {
                // Lowered before applyProbes, which tells by this count whether the last batch is
                // done. The runBatches call afterwards fills the free place.
                --m_batchesRunning;
                applyProbes(batch, probes);
                runBatches();
            },
            &m_pool);
    }
}

void OwnSoundLibrary::applyProbes(const QList<Pending> &batch, const QList<OwnSoundProbe> &probes)
{
    QList<Entry> fresh;
    for (int i = 0; i < batch.size() && i < probes.size(); ++i) {
        const Pending &p = batch.at(i);
        const OwnSoundProbe &probe = probes.at(i);
        // Released whatever the verdict, so the same path can be queued again later.
        m_queuedPaths.remove(p.path);
        if (probe.verdict != OwnSoundProbe::Verdict::Added) {
            refuse(p.path, probe.verdict);
            continue;
        }
        // The id comes from the canonical path, so a link and the file it points to meet in one
        // row.
        const QString id = ownSoundIdFor(probe.canonicalPath);
        if (const int row = rowOf(id); row >= 0) {
            // Known already: its title and cover are brought up to date, and a file added by hand
            // stays one even when a watched folder holds it too.
            Entry &entry = m_entries[row];
            entry.title = oneLine(probe.title);
            entry.coverFile = probe.coverFile;
            entry.missing = false;
            changed(row);
            continue;
        }
        // New rows are inserted together after the loop, so rowOf cannot see them yet; this
        // catches two paths in one batch that lead to the same file.
        if (std::any_of(fresh.cbegin(), fresh.cend(), [&id](const Entry &e) { return e.id == id; }))
            continue;
        fresh.append(Entry{id, probe.canonicalPath, oneLine(probe.title), {}, probe.coverFile, p.origin, false});
    }
    if (!fresh.isEmpty()) {
        // The last row is inclusive: 3 new sounds after 10 existing ones take rows 10 to 12.
        beginInsertRows({}, int(m_entries.size()), int(m_entries.size() + fresh.size() - 1));
        m_entries.append(fresh);
        endInsertRows();
        emit countChanged();
        emit soundsChanged();
        storeSoon();
        // A file added by hand is watched through its folder, so its leaving is seen.
        QStringList parents;
        for (const Entry &entry : std::as_const(fresh))
            parents.append(QFileInfo(entry.path).absolutePath());
        watch(parents);
    }
    // Refused and known files count as done too, or the progress would never reach its total.
    m_progressDone += int(batch.size());
    // With no work left both counts return to zero, so the next files start a progress of their
    // own.
    if (m_queue.isEmpty() && m_batchesRunning == 0) {
        m_progressDone = 0;
        m_progressTotal = 0;
    }
    emit progressChanged();
}

void OwnSoundLibrary::refuse(const QString &path, OwnSoundProbe::Verdict verdict)
{
    // One message for each refused path until addFiles lifts the refusal. applyScan skips these
    // paths as well, so a bad file in a watched folder is not probed at every look. The set is not
    // saved, so a new start tries them again.
    if (m_refusedPaths.contains(path))
        return;
    m_refusedPaths.insert(path);
    const QString name = oneLine(QFileInfo(path).fileName());
    QString sentence;
    switch (verdict) {
    case OwnSoundProbe::Verdict::Vanished:
        sentence = tr("“%1” was not added: it is no longer there.");
        break;
    case OwnSoundProbe::Verdict::NotAFile:
        sentence = tr("“%1” was not added: it is not a file.");
        break;
    case OwnSoundProbe::Verdict::Empty:
        sentence = tr("“%1” was not added: the file is empty.");
        break;
    case OwnSoundProbe::Verdict::Unreadable:
        sentence = tr("“%1” was not added: Sonavia is not allowed to read it.");
        break;
    case OwnSoundProbe::Verdict::NotAudio:
    // applyProbes does not pass this verdict here; it shares a sentence so that the switch covers
    // it.
    case OwnSoundProbe::Verdict::Added:
        sentence = tr("“%1” was not added: it is not a sound file Sonavia can play.");
        break;
    }
    qCInfo(lcCatalogue) << "own sound refused:" << path << int(verdict);
    m_messages.append(sentence.arg(name));
    // The oldest messages go first once there are more than the limit.
    while (m_messages.size() > maxMessages)
        m_messages.removeFirst();
    emit messagesChanged();
}

void OwnSoundLibrary::changed(int row)
{
    const QModelIndex at = index(row);
    // No roles are named, which tells views that any of them may have changed.
    emit dataChanged(at, at);
    emit soundsChanged();
    storeSoon();
}

QStringList OwnSoundLibrary::watchedFolders() const
{
    return QStringList{m_defaultFolder} + m_folders;
}

void OwnSoundLibrary::rescanSoon()
{
    // A copy of many files changes the folder many times: one look once it settles.
    m_rescan = m_clock->singleShot(settleDelay, [this] { rescan(); });
}

void OwnSoundLibrary::rescan()
{
    // Done even while a listing runs, so files that left or came back show without waiting for it.
    checkMissing();
    if (m_scanning) {
        // However many requests come during one listing, they lead to one more look after it.
        m_rescanAgain = true;
        return;
    }
    m_scanning = true;
    const QStringList folders = watchedFolders();
    // Watched before they are listed: a file that arrives while the listing runs still changes
    // the folder afterwards, and so asks for another look.
    watch(folders);
    runInBackground<ScanResult>(
        this,
        [folders] {
            yieldToInterface();
            ScanResult result;
            for (const QString &folder : folders) {
                for (const QString &file : soundFilesBelow(folder, &result.folders)) {
                    // Entries hold canonical paths, so the listing has to give the same form for
                    // applyScan to compare them. A file that vanished since it was listed gives an
                    // empty path and is left out.
                    const QString canonical = QFileInfo(file).canonicalFilePath();
                    if (!canonical.isEmpty())
                        result.files.append(canonical);
                }
            }
            return result;
        },
        [this](const ScanResult &scan) {
            // Cleared before the follow-up look, which would otherwise just set m_rescanAgain and
            // return.
            m_scanning = false;
            applyScan(scan);
            // Reads and clears the request in one step, so it is not answered twice.
            if (std::exchange(m_rescanAgain, false))
                rescan();
        },
        &m_pool);
}

void OwnSoundLibrary::applyScan(const ScanResult &scan)
{
    // A folder found by this listing was not watched while it was read: one more look catches
    // what arrived in it in between.
    if (watch(scan.folders))
        rescanSoon();
    const QSet<QString> present(scan.files.cbegin(), scan.files.cend());
    // A watched folder's sounds that are no longer in any watched folder leave.
    for (int row = int(m_entries.size()) - 1; row >= 0; --row) {
        const Entry &entry = m_entries.at(row);
        // A sound added by hand stays when its file is gone; checkMissing marks it instead.
        if (entry.origin != Origin::Folder || present.contains(entry.path))
            continue;
        beginRemoveRows({}, row, row);
        m_entries.removeAt(row);
        endRemoveRows();
        emit countChanged();
        emit soundsChanged();
        storeSoon();
    }
    QSet<QString> known;
    for (const Entry &entry : std::as_const(m_entries))
        known.insert(entry.path);
    QList<Pending> pending;
    for (const QString &file : scan.files) {
        if (!known.contains(file) && !m_removedPaths.contains(file) && !m_refusedPaths.contains(file)) {
            // Nested or linked watched folders can list one file twice; recording it here keeps it
            // from being queued a second time.
            known.insert(file);
            pending.append({file, Origin::Folder});
        }
    }
    queue(pending);
}

void OwnSoundLibrary::checkMissing()
{
    for (int row = 0; row < m_entries.size(); ++row) {
        Entry &entry = m_entries[row];
        // A directory that took the file's place counts as missing too.
        const bool missing = !QFileInfo(entry.path).isFile();
        if (missing != entry.missing) {
            entry.missing = missing;
            const QModelIndex at = index(row);
            // The missing flag is not part of what store writes, so observers are told but no save
            // is asked for.
            emit dataChanged(at, at);
            emit soundsChanged();
        }
    }
}

bool OwnSoundLibrary::watch(const QStringList &paths)
{
    // Folders already watched are left out, so a repeated look does not count as a new watch.
    const QStringList watched = m_watcher.directories();
    QStringList fresh;
    for (const QString &path : paths) {
        if (!watched.contains(path) && !fresh.contains(path) && QFileInfo(path).isDir())
            fresh.append(path);
    }
    // A folder the system refuses to watch (its limit reached) is tried again at the next look,
    // but asks for none.
    return !fresh.isEmpty() && m_watcher.addPaths(fresh).size() < fresh.size();
}
