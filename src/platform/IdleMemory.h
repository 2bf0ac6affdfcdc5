// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

// Hands back the memory a hidden window leaves idle, so that a process which only plays sound
// holds few mapped pages. Why it pays: on paravirtualised kernels that keep shadow page tables
// (the machines we measure on), waking any thread of a process costs in proportion to the pages
// the process has mapped, about 1 ms per GB, and the hidden app's audio thread wakes a few times
// a second. Elsewhere it only makes the resident size honest.
namespace IdleMemory {

struct Released {
    std::int64_t heapBytes = 0;      // resident anonymous memory given back by the allocator
    std::int64_t fileBytes = 0;      // resident pages of read-only file mappings unmapped
    std::int64_t collapsedBytes = 0; // private memory now on huge pages
};

// Returns the allocator's free pages to the kernel, then unmaps the resident pages of every
// file mapping that is read-only and holds no private copy (code and read-only data of
// libraries and fonts): they stay in the page cache and come back as minor faults on first
// use. A mapping with private copies (a library's relocated data made read-only afterwards)
// is left as it is: unmapping it would bring back the unrelocated file contents. Last, private
// memory still in use is moved onto huge pages wherever at least half of one is resident.
Released release(const QString &mapsFile = QStringLiteral("/proc/self/smaps"));

} // namespace IdleMemory
