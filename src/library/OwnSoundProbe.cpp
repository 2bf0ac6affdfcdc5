// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OwnSoundProbe.h"

#include "OwnCoverArt.h"
#include "OwnSoundTags.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// Finds sound files under a folder and examines single files to decide whether each can become a
// sound. The folder walk picks files by extension alone, while the probe ignores the extension: it
// rules a file out step by step, cheapest checks first, and lets its tags decide last. One
// extension list serves both the walk and the chooser's filters, so a format added there reaches
// both. No state is kept between calls.
const QStringList SoundExtensions = {QStringLiteral("wav"), QStringLiteral("flac"), QStringLiteral("ogg"),
                                     QStringLiteral("oga"), QStringLiteral("opus"), QStringLiteral("mp3"),
                                     QStringLiteral("m4a"), QStringLiteral("aac"),  QStringLiteral("mp4"),
                                     QStringLiteral("aif"), QStringLiteral("aiff")};

void collect(const QString &folder, int depth, QSet<QString> &visited, QStringList &files, QStringList *folders)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || visited.contains(canonical))
        return;
    // Marked before descending, so a link met further down that leads back here finds the folder
    // already visited. Only folders are checked this way: two links to one file give two paths.
    visited.insert(canonical);
    if (folders)
        folders->append(canonical);
    const QDir dir(canonical);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            // Depth counts the levels still allowed: starting at 8, a folder eight levels down
            // gets 0, so its own files are taken but its subfolders are not entered.
            if (depth > 0)
                collect(entry.filePath(), depth - 1, visited, files, folders);
        } else if (hasSoundExtension(entry.fileName())) {
            files.append(entry.filePath());
        }
    }
}

} // namespace

QString ownSoundIdFor(const QString &canonicalPath)
{
    const QByteArray digest = QCryptographicHash::hash(canonicalPath.toUtf8(), QCryptographicHash::Sha256);
    // Twelve bytes of the digest become 24 hex digits, so an id is 28 characters long with its
    // prefix. Saved ids depend on this length and on the hash; changing either would orphan them.
    return OwnSoundIdPrefix + QString::fromLatin1(digest.left(12).toHex());
}

bool hasSoundExtension(const QString &fileName)
{
    return SoundExtensions.contains(QFileInfo(fileName).suffix().toLower());
}

QStringList soundNameFilters()
{
    QStringList filters;
    for (const QString &extension : SoundExtensions)
        filters.append(QStringLiteral("*.") + extension);
    return filters;
}

QStringList soundFilesBelow(const QString &folder, QStringList *folders, int maxDepth)
{
    QSet<QString> visited;
    QStringList files;
    collect(folder, maxDepth, visited, files, folders);
    return files;
}

OwnSoundProbe probeOwnSound(const QString &path, const QString &coverFolder)
{
    OwnSoundProbe probe;
    const QFileInfo info(path);
    probe.canonicalPath = info.canonicalFilePath();
    if (!info.exists() || probe.canonicalPath.isEmpty()) {
        probe.verdict = OwnSoundProbe::Verdict::Vanished;
        return probe;
    }
    if (!info.isFile()) {
        probe.verdict = OwnSoundProbe::Verdict::NotAFile;
        return probe;
    }
    QFile file(probe.canonicalPath);
    if (!file.open(QIODevice::ReadOnly)) {
        probe.verdict = OwnSoundProbe::Verdict::Unreadable;
        return probe;
    }
    if (file.size() == 0) {
        probe.verdict = OwnSoundProbe::Verdict::Empty;
        return probe;
    }
    file.close();
    const OwnSoundTags tags = readOwnSoundTags(probe.canonicalPath);
    if (!tags.isAudio) {
        probe.verdict = OwnSoundProbe::Verdict::NotAudio;
        return probe;
    }
    probe.verdict = OwnSoundProbe::Verdict::Added;
    // The fallback name comes from the path as given, not from the link's target: "rain.v2.flac"
    // becomes "rain.v2". A file named just ".flac" has no base name and keeps its full name.
    probe.title = tags.title.isEmpty() ? info.completeBaseName() : tags.title;
    if (probe.title.isEmpty())
        probe.title = info.fileName();
    // Done last, so a refused file never gets a cover written.
    probe.coverFile = writeOwnCover(ownSoundIdFor(probe.canonicalPath), tags.picture, coverFolder);
    return probe;
}
