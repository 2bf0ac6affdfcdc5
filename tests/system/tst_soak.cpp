// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestServers.h"

#include "platform/AddressSanitizer.h"
#include "platform/AppLifecycle.h"
#include "platform/Console.h"
#include "platform/KeyValueStore.h"
#include "platform/ManualClock.h"
#include "platform/NotificationCenter.h"
#include "platform/SystemClock.h"
#include "playback/AudioPlayer.h"
#include "playback/MediaSession.h"
#include "playback/PlayerFactory.h"
#include "timer/TimerController.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>

using namespace std::chrono_literals;

namespace {

// Resident memory of this process, in kilobytes.
qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    status.open(QIODevice::ReadOnly);
    return status.readAll().split(' ').value(1).toLongLong() * 4;
}

// Resident memory once the allocator has handed its free pages back.
qint64 residentTrimmedKb()
{
    malloc_trim(0);
    return residentKb();
}

// Bytes the allocator has handed out and not had back, in all its arenas: memory in use by the
// heap, whatever the arenas' own size.
qint64 heapInUseBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// Every QObject below root, root included.
qsizetype objectsUnder(const QObject *root)
{
    return root->findChildren<QObject *>().size() + 1;
}

// Exposes how many slots listen to the app's events, which the timer screen subscribes to.
class CountingLifecycle final : public AppLifecycle {
public:
    int observers() const { return receivers(SIGNAL(willResignActive())) + receivers(SIGNAL(willEnterForeground())); }
};

// What the soak watches, sampled after warming up and at the end.
struct Sample {
    qint64 residentKb = 0;
    qint64 trimmedKb = 0;
    qint64 heapBytes = 0;
    QList<qsizetype> counts;
};

// How much the heap in use may grow per cycle between the warm sample and the last one: a leaked
// player, decoder or stream per cycle is kilobytes; what a long run settles into (allocator
// bookkeeping, caches that fill once) stays far below this.
constexpr qint64 maxHeapGrowthBytesPerCycle = 256;
// Resident memory (after the allocator gave back its free pages) is looser: glibc gives a thread
// that starts while others allocate an arena of its own, up to eight a core, and each arena keeps
// the pages its live blocks lie on. Each load starts network and decoder threads, so the more
// the machine is loaded, the more of those overlap and the more arenas there are: beside another
// test the soak's resident memory grew 81 to 319 bytes a cycle while its heap grew 0 to 12. What
// lies outside the heap and would still show here: a thread left running (its stack), a stream's
// shared memory, a mapped file, each kilobytes a cycle.
constexpr qint64 maxResidentGrowthBytesPerCycle = 2048;

// AddressSanitizer keeps freed memory in quarantine and has an allocator of its own: resident
// memory says nothing there, and LeakSanitizer looks for leaks instead.
// There the cycles only feed the sanitizers, which slow each one tenfold: fewer of them do.
#if defined(SONAVIA_ADDRESS_SANITIZER)
constexpr bool memoryIsMeasurable = false;
constexpr int totalCycles = 3000;
#else
constexpr bool memoryIsMeasurable = true;
constexpr int totalCycles = 10000;
#endif
constexpr int warmCycles = 1000;

// Prints the memory figures of a soak and checks that the heap in use and resident memory grew by
// less than their bounds per cycle from the warm sample to the last.
void reportAndCheckMemory(const char *what, const Sample &warm, const Sample &done, int cycles)
{
    const qint64 heapGrowth = done.heapBytes - warm.heapBytes;
    const qint64 residentGrowth = (done.trimmedKb - warm.trimmedKb) * 1024;
    qInfo("%s, after %d and %d cycles: heap in use %lld -> %lld KB (%lld bytes a cycle), resident %lld -> %lld KB "
          "(ratio %.3f), trimmed %lld -> %lld KB (%lld bytes a cycle)",
          what, warmCycles, totalCycles, warm.heapBytes / 1024, done.heapBytes / 1024, heapGrowth / cycles,
          warm.residentKb, done.residentKb, double(done.residentKb) / double(warm.residentKb), warm.trimmedKb,
          done.trimmedKb, residentGrowth / cycles);
    if (!memoryIsMeasurable)
        return;
    QVERIFY2(heapGrowth < maxHeapGrowthBytesPerCycle * cycles, what);
    QVERIFY2(residentGrowth < maxResidentGrowthBytesPerCycle * cycles, what);
}

// Long runs of the same few actions: nothing may pile up, neither objects, handlers, observers
// and timers nor memory: the heap in use, and resident memory after the allocator gave back its
// free pages.
class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void tenThousandLoadsAndStopsLeaveNothingBehind()
    {
        if (TestServers::httpBase().isEmpty() || TestServers::httpRoot().isEmpty())
            QSKIP("SONAVIA_TEST_HTTP_URL/SONAVIA_TEST_HTTP_ROOT are unset: no HTTP server (run through scripts/test)");
        const QString name = QStringLiteral("soak-Campfire.mp3");
        QFile::remove(TestServers::httpRoot() + QLatin1Char('/') + name);
        QVERIFY(QFile::copy(QStringLiteral(SONAVIA_SOURCE_DIR "/assets/sounds/Campfire.mp3"),
                            TestServers::httpRoot() + QLatin1Char('/') + name));
        const QUrl sound = TestServers::httpBase().resolved(QUrl(name));

        MediaSession session;
        SystemClock clock;
        QNetworkAccessManager network;
        AudioPlayer audio(loopingPlayerFactory(&clock, &network), &session, nullptr);
        const auto sample = [&] {
            QCoreApplication::processEvents();
            const qint64 resident = residentKb();
            return Sample{resident,
                          residentTrimmedKb(),
                          heapInUseBytes(),
                          {objectsUnder(&audio), objectsUnder(&session), objectsUnder(QCoreApplication::instance()),
                           qsizetype(session.playEnabled()), qsizetype(session.pauseEnabled())}};
        };
        const auto cycles = [&](int n) {
            for (int i = 0; i < n; ++i) {
                audio.loadSound(sound, QStringLiteral("Campfire"), QUrl());
                QCoreApplication::processEvents(); // the request goes out to the server
                audio.stop();
            }
        };
        cycles(warmCycles);
        const Sample warm = sample();
        cycles(totalCycles - warmCycles);
        const Sample done = sample();
        qInfo("loadSound/stop x%d: objects %s", totalCycles,
              qPrintable(QStringLiteral("%1/%2/%3").arg(done.counts[0]).arg(done.counts[1]).arg(done.counts[2])));
        QCOMPARE(done.counts, warm.counts);
        reportAndCheckMemory("loadSound/stop", warm, done, totalCycles - warmCycles);
        QVERIFY(!audio.isPlaying());
        QVERIFY(!session.nowPlaying());
    }

    void tenThousandStartsAndPausesLeaveNothingBehind()
    {
        QTemporaryDir dir;
        ManualClock clock;
        MemoryConsole console;
        KeyValueStore store(dir.filePath(QStringLiteral("settings.ini")));
        CountingLifecycle lifecycle;
        MemoryNotificationCenter center(&clock, &lifecycle);
        TimerController timer(&clock, &console, &store, &lifecycle, &center);
        timer.screenCreated();
        // Ten hours: 10,000 runs of 1.5 s never reach the end.
        timer.setHours(10);
        timer.play(); // opens the panel
        timer.selectTime();
        const auto sample = [&] {
            const qint64 resident = residentKb();
            return Sample{resident,
                          residentTrimmedKb(),
                          heapInUseBytes(),
                          {clock.pendingCount(), lifecycle.observers(), center.pendingNotificationRequests().size(),
                           objectsUnder(&timer)}};
        };
        const auto cycles = [&](int n) {
            for (int i = 0; i < n; ++i) {
                timer.play(); // start or resume
                clock.advance(1500ms);
                timer.play(); // pause
                console.lines.clear();
            }
        };
        cycles(warmCycles);
        const Sample warm = sample();
        cycles(totalCycles - warmCycles);
        const Sample done = sample();
        qInfo("timer start/pause x%d: pending timers %lld, observers %lld, objects %lld", totalCycles,
              qlonglong(done.counts[0]), qlonglong(done.counts[1]), qlonglong(done.counts[3]));
        QCOMPARE(done.counts, warm.counts);
        reportAndCheckMemory("timer start/pause", warm, done, totalCycles - warmCycles);
        QVERIFY(done.counts[0] <= 1);
    }
};

// The test class too has internal linkage, like the helpers it holds: in a unity build this file
// is not the main file, and a class with external linkage must not hold types of no linkage.
} // namespace

QTEST_GUILESS_MAIN(TestSoak)
#include "tst_soak.moc"
