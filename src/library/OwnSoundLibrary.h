// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "OwnSoundProbe.h"

#include "platform/Clock.h"

#include <QAbstractListModel>
#include <QFileSystemWatcher>
#include <QList>
#include <QSet>
#include <QThreadPool>
#include <QUrl>
#include <qqmlintegration.h>

#include <optional>

class KeyValueStore;

// The person's own sound files: those they added one by one (the chooser, a drop on the window,
// `--add`) and every sound file in the watched folders (the default one and those added in the
// settings). Files are played where they are and never copied, moved or deleted: removing a
// sound only forgets it. A file that was added and then moved or deleted stays, shown as missing,
// and plays again once it is back; a folder's file that leaves the folder leaves the list.
//
// Files are looked at (TagLib, the cover) on the thread pool, a few dozen at a time, so a folder
// of thousands comes in with progress while the window goes on drawing. A file that cannot be
// added is refused with one sentence naming it and the reason, in messages.
//
// Kept in the preferences as JSON under "ownSounds" (the sounds), "ownSoundFolders" (the folders
// added in the settings) and "ownSoundsRemoved" (the watched folders' files the person removed).
// Ids are "own:" and a digest of the file's path, so mixes keep them across launches.
class OwnSoundLibrary : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    // Files are being looked at: progressDone of progressTotal so far.
    Q_PROPERTY(bool busy READ busy NOTIFY progressChanged)
    Q_PROPERTY(int progressDone READ progressDone NOTIFY progressChanged)
    Q_PROPERTY(int progressTotal READ progressTotal NOTIFY progressChanged)
    // The refusals since the person last dismissed them, one sentence each, newest last.
    Q_PROPERTY(QStringList messages READ messages NOTIFY messagesChanged)
    // The folders added in the settings (the default folder is always watched besides).
    Q_PROPERTY(QStringList folders READ folders NOTIFY foldersChanged)
    Q_PROPERTY(QString defaultFolder READ defaultFolder CONSTANT)
    // For the file chooser: "*.wav *.flac ..."
    Q_PROPERTY(QString soundPatterns READ soundPatterns CONSTANT)
public:
    enum Role {
        SoundIdRole = Qt::UserRole + 1,
        NameSoundRole,
        CoverAddressRole,
        AudioAddressRole,
        CanPlayRole,
        MissingRole,
        FileNameRole
    };
    enum class Origin { Added, Folder };

    struct Entry {
        QString id;
        QString path;
        QString title;
        QString customName;
        QString coverFile;
        Origin origin = Origin::Added;
        bool missing = false;
        QString name() const { return customName.isEmpty() ? title : customName; }
    };
    // What playback needs of a sound.
    struct Resolved {
        QString title;
        QUrl audioAddress;
        QUrl coverAddress;
        bool canPlay = false;
    };

    static constexpr int maxMessages = 50;
    static constexpr int maxNameLength = 80;
    static constexpr int probesPerBatch = 24;
    static constexpr std::chrono::milliseconds settleDelay{300};
    static constexpr std::chrono::milliseconds storeDelay{500};

    OwnSoundLibrary(KeyValueStore *store, Clock *clock, QString defaultFolder, QString coverFolder,
                    QObject *parent = nullptr);
    ~OwnSoundLibrary() override;

    // Sees which of the files kept are there, scans the folders and starts watching them.
    void start();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool busy() const { return m_progressTotal > 0; }
    int progressDone() const { return m_progressDone; }
    int progressTotal() const { return m_progressTotal; }
    QStringList messages() const { return m_messages; }
    QStringList folders() const { return m_folders; }
    QString defaultFolder() const { return m_defaultFolder; }
    QString soundPatterns() const;
    const QList<Entry> &entries() const { return m_entries; }

    static bool isOwnSoundId(const QString &soundId) { return soundId.startsWith(OwnSoundIdPrefix); }
    // The sound of that id, or nothing when the library has no such sound.
    std::optional<Resolved> resolve(const QString &soundId) const;
    Q_INVOKABLE int rowOf(const QString &soundId) const;
    Q_INVOKABLE QVariantMap get(int row) const;

    // Files (or folders, taken with every sound file below them) to add; relative paths are
    // taken from the working folder.
    Q_INVOKABLE void addFiles(const QStringList &paths);
    Q_INVOKABLE void addUrls(const QList<QUrl> &urls);
    // False for an unknown sound. An empty name gives the sound back the name of its file.
    Q_INVOKABLE bool rename(const QString &soundId, const QString &name);
    // Forgets the sound; the file stays where it is.
    Q_INVOKABLE bool remove(const QString &soundId);
    Q_INVOKABLE void addFolder(const QUrl &folder);
    Q_INVOKABLE void removeFolder(const QString &folder);
    Q_INVOKABLE void dismissMessages();
    // Writes a change still waiting to be stored (the app is quitting).
    void storePending();

signals:
    void countChanged();
    void progressChanged();
    void messagesChanged();
    void foldersChanged();
    // A sound came, went, was renamed, went missing or came back.
    void soundsChanged();

private:
    struct Pending {
        QString path;
        Origin origin;
    };
    struct ScanResult {
        QStringList files;
        QStringList folders;
    };

    void load();
    void store();
    void storeSoon();
    void queue(const QList<Pending> &pending);
    void runBatches();
    void applyProbes(const QList<Pending> &batch, const QList<OwnSoundProbe> &probes);
    void refuse(const QString &path, OwnSoundProbe::Verdict verdict);
    void addEntry(const Entry &entry);
    void changed(int row);
    QStringList watchedFolders() const;
    void rescanSoon();
    void rescan();
    void applyScan(const ScanResult &scan);
    void checkMissing();
    // Watches the folders not watched yet; true when one more is watched now.
    bool watch(const QStringList &paths);

    KeyValueStore *m_store;
    Clock *m_clock;
    QString m_defaultFolder;
    QString m_coverFolder;
    QList<Entry> m_entries;
    QStringList m_folders;
    QSet<QString> m_removedPaths;
    // Paths refused once and not asked for again by the person: a folder's bad file is told once.
    QSet<QString> m_refusedPaths;
    QList<Pending> m_queue;
    QSet<QString> m_queuedPaths;
    int m_batchesRunning = 0;
    int m_progressDone = 0;
    int m_progressTotal = 0;
    QStringList m_messages;
    QFileSystemWatcher m_watcher;
    // One thread of lower priority for reading files and drawing covers: a folder of thousands
    // comes in while the interface thread keeps the processor it needs to draw.
    QThreadPool m_pool;
    TimerHandle m_rescan;
    TimerHandle m_pendingStore;
    bool m_scanning = false;
    bool m_rescanAgain = false;
};
