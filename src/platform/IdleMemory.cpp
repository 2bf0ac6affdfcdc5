// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IdleMemory.h"

#include <QFile>

#include <malloc.h>
#include <sys/mman.h>

namespace {

struct Mapping {
    quintptr start = 0;
    quintptr end = 0;
    bool readOnlyFile = false; // no write permission, backed by a file
    qint64 rssKb = 0;
    qint64 anonymousKb = 0;
};

qint64 kilobytes(const QByteArray &line)
{
    // "Rss:                 120 kB"
    const QList<QByteArray> fields = line.simplified().split(' ');
    return fields.size() >= 2 ? fields.at(1).toLongLong() : 0;
}

// One mapping's header line: "start-end perms offset dev inode [path]".
bool parseHeader(const QByteArray &line, Mapping &mapping)
{
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() < 5)
        return false;
    const int dash = fields.at(0).indexOf('-');
    if (dash <= 0)
        return false;
    bool okStart = false;
    bool okEnd = false;
    mapping = {};
    mapping.start = fields.at(0).left(dash).toULongLong(&okStart, 16);
    mapping.end = fields.at(0).mid(dash + 1).toULongLong(&okEnd, 16);
    if (!okStart || !okEnd)
        return false;
    const QByteArray &perms = fields.at(1);
    const bool inode = fields.at(4) != "0";
    const QByteArray path = fields.size() > 5 ? fields.at(5) : QByteArray();
    // A private, unwritable mapping of a real file: shared mappings and anonymous memory
    // (heap, stacks, shared memory with the sound server) are never touched.
    mapping.readOnlyFile =
        perms.size() == 4 && perms.at(1) == '-' && perms.at(3) == 'p' && inode && path.startsWith('/');
    return true;
}

// The lines of a /proc file, read whole: such files report no size, so QFile::atEnd() cannot
// be trusted while reading them.
QList<QByteArray> readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().split('\n');
}

qint64 residentAnonymousKb(const QString &mapsFile)
{
    qint64 total = 0;
    for (const QByteArray &line : readLines(mapsFile)) {
        if (line.startsWith("Anonymous:"))
            total += kilobytes(line);
    }
    return total;
}

} // namespace

IdleMemory::Released IdleMemory::release(const QString &mapsFile)
{
    Released released;
    const qint64 anonymousBefore = residentAnonymousKb(mapsFile);
    malloc_trim(0);
    released.heapBytes = (anonymousBefore - residentAnonymousKb(mapsFile)) * 1024;

    // The mappings are read whole first: unmapping pages changes the file being read.
    QList<Mapping> candidates;
    Mapping current;
    bool inMapping = false;
    auto finish = [&] {
        if (inMapping && current.readOnlyFile && current.rssKb > 0 && current.anonymousKb == 0)
            candidates.append(current);
    };
    for (const QByteArray &line : readLines(mapsFile)) {
        const int space = line.indexOf(' ');
        // Field lines start with their key ("Rss:"); a mapping's header with its address range.
        if (space > 0 && line.at(space - 1) != ':') {
            finish();
            inMapping = parseHeader(line, current);
        } else if (line.startsWith("Rss:")) {
            current.rssKb = kilobytes(line);
        } else if (line.startsWith("Anonymous:")) {
            current.anonymousKb = kilobytes(line);
        }
    }
    finish();
    for (const Mapping &mapping : std::as_const(candidates)) {
        if (madvise(reinterpret_cast<void *>(mapping.start), mapping.end - mapping.start, MADV_DONTNEED) == 0)
            released.fileBytes += mapping.rssKb * 1024;
    }
    return released;
}
