// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IdleMemory.h"

#include <QFile>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <vector>

#ifndef MADV_COLLAPSE
#define MADV_COLLAPSE 25 // Linux 6.1; older kernels refuse it with EINVAL
#endif

namespace {

constexpr quintptr HugePage = 2 * 1024 * 1024;
// Larger private mappings are reservations, not memory in use (a sanitizer's shadow spans
// terabytes): looking at each of their huge pages would take longer than it could save.
constexpr size_t MaxCollapsedMapping = size_t(1) << 30;

enum class Kind {
    Other,
    ReadOnlyFile,  // private, unwritable, backed by a file: code and read-only data
    PrivateMemory, // private, writable, anonymous: heap, arenas, large allocations, stacks
};

struct Mapping {
    quintptr start = 0;
    quintptr end = 0;
    Kind kind = Kind::Other;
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
    const QByteArray &perms = fields.at(1);
    if (!okStart || !okEnd || perms.size() != 4)
        return false;
    const bool file = fields.at(4) != "0";
    const QByteArray path = fields.size() > 5 ? fields.at(5) : QByteArray();
    // Shared mappings (memory shared with the sound server or the display) are never touched,
    // nor the kernel's own pages ([vvar], [vdso]).
    if (perms.at(3) != 'p')
        return true;
    if (perms.at(1) == '-' && file && path.startsWith('/'))
        mapping.kind = Kind::ReadOnlyFile;
    else if (perms.startsWith("rw") && !file && (path.isEmpty() || path == "[heap]" || path.startsWith("[stack")))
        mapping.kind = Kind::PrivateMemory;
    return true;
}

// The process's mappings, read whole: changing pages changes the file being read. /proc files
// report no size, so QFile::atEnd() cannot be trusted while reading them.
std::vector<Mapping> readMappings(const QString &mapsFile)
{
    QFile file(mapsFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<Mapping> mappings;
    Mapping current;
    bool inMapping = false;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const int space = line.indexOf(' ');
        // Field lines start with their key ("Rss:"); a mapping's header with its address range.
        if (space > 0 && line.at(space - 1) != ':') {
            if (inMapping)
                mappings.push_back(current);
            inMapping = parseHeader(line, current);
        } else if (line.startsWith("Rss:")) {
            current.rssKb = kilobytes(line);
        } else if (line.startsWith("Anonymous:")) {
            current.anonymousKb = kilobytes(line);
        }
    }
    if (inMapping)
        mappings.push_back(current);
    return mappings;
}

qint64 residentAnonymousKb(const std::vector<Mapping> &mappings)
{
    qint64 total = 0;
    for (const Mapping &mapping : mappings)
        total += mapping.anonymousKb;
    return total;
}

// Whether at least half of the huge page at address is resident: collapsing a sparser one
// would cost more memory than the page table entries it saves are worth.
bool mostlyResident(quintptr address)
{
    const long page = sysconf(_SC_PAGESIZE);
    std::vector<unsigned char> resident(HugePage / page);
    if (mincore(reinterpret_cast<void *>(address), HugePage, resident.data()) != 0)
        return false;
    qsizetype count = 0;
    for (unsigned char r : resident)
        count += r & 1;
    return count * 2 >= qsizetype(resident.size());
}

} // namespace

IdleMemory::Released IdleMemory::release(const QString &mapsFile)
{
    Released released;
    const qint64 anonymousBefore = residentAnonymousKb(readMappings(mapsFile));
    malloc_trim(0);
    const std::vector<Mapping> mappings = readMappings(mapsFile);
    released.heapBytes = (anonymousBefore - residentAnonymousKb(mappings)) * 1024;

    for (const Mapping &mapping : mappings) {
        void *start = reinterpret_cast<void *>(mapping.start);
        const size_t length = mapping.end - mapping.start;
        if (mapping.kind == Kind::ReadOnlyFile && mapping.rssKb > 0 && mapping.anonymousKb == 0) {
            if (madvise(start, length, MADV_DONTNEED) == 0)
                released.fileBytes += mapping.rssKb * 1024;
        } else if (mapping.kind == Kind::PrivateMemory && mapping.rssKb * 1024 >= qint64(HugePage) / 2 &&
                   length <= MaxCollapsedMapping) {
            // What stays in use (the sound being played, the live heap) is put on huge pages
            // where it is dense enough: one page table entry for 2 MB instead of 512.
            for (quintptr page = (mapping.start + HugePage - 1) & ~(HugePage - 1); page + HugePage <= mapping.end;
                 page += HugePage) {
                if (mostlyResident(page) && madvise(reinterpret_cast<void *>(page), HugePage, MADV_COLLAPSE) == 0)
                    released.collapsedBytes += HugePage;
            }
        }
    }
    return released;
}
