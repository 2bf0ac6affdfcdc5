// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Giving back idle memory while the window is out of sight: which pages go (clean read-only file
// pages), which must stay (private copies, whatever their protection now), and when it happens.
#include "app/HiddenWindowTrim.h"
#include "platform/IdleMemory.h"
#include "platform/ManualClock.h"

#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryFile>
#include <QTest>

#include <sys/mman.h>

#include <algorithm>
#include <vector>

namespace {

constexpr qsizetype PageCount = 64;
const qsizetype PageSize = sysconf(_SC_PAGESIZE);

// A file of PageCount pages, page i filled with the byte 'a' + i % 26.
struct PagesFile {
    PagesFile()
    {
        QVERIFY(file.open());
        for (qsizetype i = 0; i < PageCount; ++i)
            file.write(QByteArray(PageSize, char('a' + i % 26)));
        file.flush();
    }
    QTemporaryFile file;
};

// Resident kilobytes of the mapping that starts at address, from the process's own map.
qint64 residentKb(const void *address)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray start = QByteArray::number(reinterpret_cast<quintptr>(address), 16) + '-';
    bool inMapping = false;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        if (line.startsWith(start))
            inMapping = true;
        else if (inMapping && line.startsWith("Rss:"))
            return line.simplified().split(' ').value(1).toLongLong();
    }
    return -1;
}

// Resident pages of the range, whatever mapping they belong to (neighbouring anonymous mappings
// may have merged into one).
qsizetype residentPages(const void *address, qsizetype length)
{
    std::vector<unsigned char> resident(length / PageSize);
    if (mincore(const_cast<void *>(address), length, resident.data()) != 0)
        return -1;
    return std::count_if(resident.begin(), resident.end(), [](unsigned char r) { return r & 1; });
}

void touchAll(const char *pages)
{
    volatile char sum = 0;
    for (qsizetype i = 0; i < PageCount; ++i)
        sum = sum + pages[i * PageSize];
}

} // namespace

class IdleMemoryTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

private slots:
    // Code and read-only data of a library: unmapped, and read back from the file on next use.
    void cleanReadOnlyPagesAreUnmappedAndComeBack()
    {
        PagesFile pages;
        auto *mapped =
            static_cast<char *>(mmap(nullptr, PageCount * PageSize, PROT_READ, MAP_PRIVATE, pages.file.handle(), 0));
        QVERIFY(mapped != MAP_FAILED);
        touchAll(mapped);
        QCOMPARE(residentKb(mapped), PageCount * PageSize / 1024);

        const IdleMemory::Released released = IdleMemory::release();
        QCOMPARE(residentKb(mapped), 0);
        QVERIFY(released.fileBytes >= PageCount * PageSize);
        for (qsizetype i = 0; i < PageCount; ++i)
            QCOMPARE(mapped[i * PageSize + 7], char('a' + i % 26));
        munmap(mapped, PageCount * PageSize);
    }

    // A private copy of a file page (a library's relocated data, read-only once relocated, or data
    // still writable) holds what was written, not the file: unmapping it would lose that.
    void privateCopiesKeepWhatWasWritten_data()
    {
        QTest::addColumn<int>("protectionAfterWrite");
        QTest::newRow("made read-only after writing") << PROT_READ;
        QTest::newRow("still writable") << (PROT_READ | PROT_WRITE);
    }
    void privateCopiesKeepWhatWasWritten()
    {
        QFETCH(int, protectionAfterWrite);
        PagesFile pages;
        auto *mapped = static_cast<char *>(
            mmap(nullptr, PageCount * PageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE, pages.file.handle(), 0));
        QVERIFY(mapped != MAP_FAILED);
        // Relocation writes a few pages of a segment, not all of them.
        for (qsizetype i = 0; i < PageCount; i += 8)
            mapped[i * PageSize] = 'R';
        touchAll(mapped);
        QCOMPARE(mprotect(mapped, PageCount * PageSize, protectionAfterWrite), 0);

        IdleMemory::release();
        for (qsizetype i = 0; i < PageCount; ++i)
            QCOMPARE(mapped[i * PageSize], i % 8 == 0 ? 'R' : char('a' + i % 26));
        QCOMPARE(residentKb(mapped), PageCount * PageSize / 1024);
        munmap(mapped, PageCount * PageSize);
    }

    // Memory in use moves onto huge pages where it is dense, unchanged; sparse memory stays as it
    // is, so the release never makes the process larger by much.
    void denseMemoryMovesOntoHugePages()
    {
        constexpr qsizetype Huge = 2 * 1024 * 1024;
        constexpr qsizetype Length = 4 * Huge;
        // Twice the length, to hold a huge-page-aligned stretch of it.
        auto *reserved =
            static_cast<char *>(mmap(nullptr, 2 * Length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        QVERIFY(reserved != MAP_FAILED);
        char *dense = reinterpret_cast<char *>((reinterpret_cast<quintptr>(reserved) + Huge - 1) & ~quintptr(Huge - 1));
        for (qsizetype i = 0; i < Length; ++i)
            dense[i] = char(i % 251);
        auto *sparse =
            static_cast<char *>(mmap(nullptr, Length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        QVERIFY(sparse != MAP_FAILED);
        for (qsizetype i = 0; i < Length; i += Huge / 8)
            sparse[i] = 's';
        const qsizetype sparsePages = residentPages(sparse, Length);
        QCOMPARE(sparsePages, Length / (Huge / 8));

        const IdleMemory::Released released = IdleMemory::release();
        for (qsizetype i = 0; i < Length; ++i) {
            if (dense[i] != char(i % 251))
                QFAIL(qPrintable(QStringLiteral("byte %1 changed").arg(i)));
        }
        QCOMPARE(residentPages(sparse, Length), sparsePages);
        munmap(sparse, Length);
        munmap(reserved, 2 * Length);
        if (released.collapsedBytes == 0)
            QSKIP("this kernel puts no memory on huge pages on request (MADV_COLLAPSE, Linux 6.1)");
        QVERIFY(released.collapsedBytes >= Length);
    }

    // When: a second after the window went out of sight, once per absence, never while it is
    // seen or before it was ever shown.
    void releasesOnceASecondIntoEachAbsence()
    {
        ManualClock clock;
        QQuickWindow window;
        int releases = 0;
        HiddenWindowTrim trim(&window, &clock, [&releases] { ++releases; });
        // Shown (exposed) or minimised, with the window's events handled.
        auto show = [&window](bool shown) {
            if (shown)
                window.showNormal();
            else
                window.showMinimized();
            QTRY_COMPARE(window.isExposed() && window.visibility() != QWindow::Minimized, shown);
            QCoreApplication::processEvents();
        };

        clock.advance(std::chrono::seconds(5));
        QCOMPARE(releases, 0); // never shown yet: starting, not away

        show(true);
        clock.advance(std::chrono::seconds(5));
        QCOMPARE(releases, 0);

        show(false);
        clock.advance(HiddenWindowTrim::Delay - std::chrono::milliseconds(1));
        QCOMPARE(releases, 0);
        clock.advance(std::chrono::milliseconds(1));
        QCOMPARE(releases, 1);
        clock.advance(std::chrono::seconds(60));
        QCOMPARE(releases, 1);

        // Back within the second: nothing to release.
        show(true);
        show(false);
        clock.advance(HiddenWindowTrim::Delay / 2);
        show(true);
        clock.advance(std::chrono::seconds(5));
        QCOMPARE(releases, 1);

        // A new absence, this time hidden, releases again.
        window.hide();
        QCoreApplication::processEvents();
        clock.advance(HiddenWindowTrim::Delay);
        QCOMPARE(releases, 2);
    }
};

QTEST_MAIN(IdleMemoryTest)
#include "tst_idlememory.moc"
