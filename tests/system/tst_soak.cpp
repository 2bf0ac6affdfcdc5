// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestServers.h"

#include "platform/AppLifecycle.h"
#include "platform/Console.h"
#include "platform/KeyValueStore.h"
#include "platform/ManualClock.h"
#include "platform/NotificationCenter.h"
#include "playback/AudioPlayer.h"
#include "playback/MediaSession.h"
#include "playback/PlayerFactory.h"
#include "timer/TimerController.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Resident memory of this process, in kilobytes.
qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    status.open(QIODevice::ReadOnly);
    return status.readAll().split(' ').value(1).toLongLong() * 4;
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
    QList<qsizetype> counts;
};

} // namespace

// Long runs of the same few actions: nothing may pile up, neither objects, handlers, observers
// and timers (asserted) nor memory (printed, as it also moves with the allocator).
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
        AudioPlayer audio(loopingPlayerFactory(), &session, nullptr);
        const auto sample = [&] {
            QCoreApplication::processEvents();
            return Sample{residentKb(),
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
        cycles(1000);
        const Sample warm = sample();
        cycles(9000);
        const Sample done = sample();
        qInfo("loadSound/stop x10000: resident %lld KB after 1000, %lld KB after 10000 (ratio %.3f); objects %s",
              warm.residentKb, done.residentKb, double(done.residentKb) / double(warm.residentKb),
              qPrintable(QStringLiteral("%1/%2/%3").arg(done.counts[0]).arg(done.counts[1]).arg(done.counts[2])));
        QCOMPARE(done.counts, warm.counts);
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
            return Sample{residentKb(),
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
        cycles(1000);
        const Sample warm = sample();
        cycles(9000);
        const Sample done = sample();
        qInfo("timer start/pause x10000: resident %lld KB after 1000, %lld KB after 10000 (ratio %.3f); pending timers "
              "%lld, observers %lld",
              warm.residentKb, done.residentKb, double(done.residentKb) / double(warm.residentKb),
              qlonglong(done.counts[0]), qlonglong(done.counts[1]));
        QCOMPARE(done.counts, warm.counts);
        QVERIFY(done.counts[0] <= 1);
    }
};

QTEST_GUILESS_MAIN(TestSoak)
#include "tst_soak.moc"
