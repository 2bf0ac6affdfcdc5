// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The kept sounds against servers on loopback: what is kept is only ever whole, what changed on
// the server is fetched again, and a folder that cannot take the bytes still lets the sound play.

#include "FileSizeLimit.h"
#include "SoundServer.h"

#include "platform/ManualClock.h"
#include "playback/LoopingPlayer.h"
#include "playback/SoundCache.h"
#include "playback/SoundFetcher.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace std::chrono_literals;

namespace {

QByteArray bodyOf(char fill, qsizetype size = 300000)
{
    QByteArray body(size, fill);
    for (qsizetype i = 0; i < size; i += 997)
        body[i] = char(i / 997);
    return body;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Runs the clock on until the fetch ends (each retry waits on it).
void finish(SoundFetcher &fetcher, ManualClock &clock)
{
    for (int i = 0; i < 600 && !fetcher.isComplete(); ++i) {
        QTest::qWait(5);
        if (fetcher.waitingToResume())
            clock.advance(1s);
    }
    QVERIFY(fetcher.isComplete());
}

} // namespace

class TestSoundCache : public QObject {
    Q_OBJECT
private slots:
    // Nothing has a name in the folder while the bytes come, even across a lost connection; once
    // whole they are kept under one name, and read the same through the fetcher as on disk.
    void aWholeFetchIsKeptAndNothingShowsBefore()
    {
        QTemporaryDir dir;
        ManualClock clock;
        SoundCache cache(dir.path(), &clock, &network);
        const QByteArray body = bodyOf('a');
        SoundServer server(body, {true, false, false, 100000, 1, 0, true});
        SoundFetcher fetcher(server.url(), clock, network, {}, &cache);
        QTRY_VERIFY(fetcher.waitingToResume()); // cut at 100000 bytes
        QCOMPARE(fetcher.arrivedBytes(), 100000);
        QCOMPARE(filesIn(dir.path()), QStringList());
        finish(fetcher, clock);
        QVERIFY(fetcher.isKept());
        QVERIFY(cache.isKept(server.url()));
        QCOMPARE(contents(cache.pathFor(server.url())), body);
        QCOMPARE(contents(fetcher.filePath()), body);
        QCOMPARE(filesIn(dir.path()).size(), 2); // the bytes and their record
        QCOMPARE(cache.validators(server.url()).etag, server.etag());
    }

    // The server gives up part-way, the folder cannot be written, the disk fills: the sound still
    // has what arrived to play, and nothing is kept.
    void lessThanWholeIsNeverKept_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::newRow("the server stops answering") << "server";
        QTest::newRow("the folder cannot be written") << "folder";
        QTest::newRow("the disk is full") << "disk";
    }
    void lessThanWholeIsNeverKept()
    {
        QFETCH(QString, trouble);
        QTemporaryDir dir;
        QString folder = dir.filePath(QStringLiteral("sounds"));
        QVERIFY(QDir().mkpath(folder));
        // A file where the folder's parent should be: nothing can be made there, whoever runs this.
        if (trouble == QLatin1String("folder")) {
            QFile blocker(dir.filePath(QStringLiteral("blocked")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            folder = blocker.fileName() + QStringLiteral("/sounds");
        }
        ManualClock clock;
        SoundCache cache(folder, &clock, &network);
        const QByteArray body = bodyOf('b');
        SoundServer::Options options{true, false, false, -1, 0, 0, true};
        if (trouble == QLatin1String("server"))
            options = {true, false, false, 50000, 1, 1000, true}; // cut, then 503 for ever
        std::optional<FileSizeLimit> full;
        if (trouble == QLatin1String("disk"))
            full.emplace(64 * 1024);
        SoundServer server(body, options);
        SoundFetcher fetcher(server.url(), clock, network, {}, &cache);
        finish(fetcher, clock);
        full.reset();
        QVERIFY(!fetcher.isKept());
        QVERIFY(!cache.isKept(server.url()));
        // What arrived plays (a full disk may leave nothing to play, as before).
        QVERIFY(trouble == QLatin1String("disk") || fetcher.arrivedBytes() > 0);
        if (fetcher.arrivedBytes() > 0)
            QCOMPARE(contents(fetcher.filePath()), body.left(fetcher.arrivedBytes()));
        if (trouble == QLatin1String("folder"))
            QCOMPARE(fetcher.arrivedBytes(), body.size()); // from a file elsewhere, not kept
        else
            QCOMPARE(filesIn(folder), QStringList());
    }

    // Asked whether the kept copy changed: an unchanged sound costs a 304 and no bytes; a sound
    // changed under the same address is fetched again, and the copy read meanwhile stays as it was.
    void revalidationFetchesOnlyWhatChanged()
    {
        QTemporaryDir dir;
        ManualClock clock;
        SoundCache cache(dir.path(), &clock, &network);
        SoundServer server(bodyOf('c'), {true, false, false, -1, 0, 0, true});
        {
            SoundFetcher fetcher(server.url(), clock, network, {}, &cache);
            finish(fetcher, clock);
            QVERIFY(fetcher.isKept());
        }
        QFile playing(cache.takeForPlaying(server.url()));
        QVERIFY(playing.open(QIODevice::ReadOnly));

        QSignalSpy kept(&cache, &SoundCache::keptChanged);
        cache.revalidate(server.url());
        QTRY_VERIFY(server.requests.size() == 2);
        QVERIFY(server.requests.last().contains("If-None-Match: " + server.etag()));
        QVERIFY(server.requests.last().contains("If-Modified-Since: " + server.lastModified()));
        QTest::qWait(100);
        QCOMPARE(kept.count(), 0);
        QVERIFY(cache.isKept(server.url()));

        server.setBody(bodyOf('d'));
        cache.revalidate(server.url());
        QTRY_VERIFY(kept.count() == 1);
        QCOMPARE(contents(cache.pathFor(server.url())), bodyOf('d'));
        QCOMPARE(cache.validators(server.url()).etag, server.etag());
        QCOMPARE(playing.readAll(), bodyOf('c'));
    }

    // A kept sound starts from its file: no fetch, and the only request is the question whether
    // it changed, asked beside it.
    void aKeptSoundPlaysWithNoFetch()
    {
        QTemporaryDir dir;
        ManualClock clock;
        SoundCache cache(dir.path(), &clock, &network);
        SoundServer server(bodyOf('e'), {true, false, false, -1, 0, 0, true});
        {
            SoundFetcher fetcher(server.url(), clock, network, {}, &cache);
            finish(fetcher, clock);
        }
        server.requests.clear();
        // The bytes are no audio: the decoder finds nothing, so no output is ever asked for.
        const AudioOutputFactory noOutput = [](const QAudioFormat &, QObject *) -> AudioOutput * { return nullptr; };
        LoopingPlayer player(server.url(), noOutput, &clock, &network, &cache);
        QCOMPARE(player.fetcher(), nullptr);
        QTRY_COMPARE(server.requests.size(), 1);
        QVERIFY(server.requests.first().contains("If-None-Match"));
    }

    // Two fetches of one sound at once (two windows, two instances) both end whole, and what is
    // kept is one of them whole.
    void twoFetchesOfOneSoundKeepItWhole()
    {
        QTemporaryDir dir;
        ManualClock clock;
        SoundCache first(dir.path(), &clock, &network);
        SoundCache second(dir.path(), &clock, &network);
        const QByteArray body = bodyOf('f', 2000000);
        SoundServer server(body, {true, false, false, -1, 0, 0, true});
        SoundFetcher a(server.url(), clock, network, {}, &first);
        SoundFetcher b(server.url(), clock, network, {}, &second);
        finish(a, clock);
        finish(b, clock);
        QVERIFY(first.isKept(server.url()));
        QCOMPARE(contents(first.pathFor(server.url())), body);
        QCOMPARE(filesIn(dir.path()).size(), 2);
    }

private:
    // One manager for every fetch, as the app has.
    QNetworkAccessManager network;
};

QTEST_GUILESS_MAIN(TestSoundCache)
#include "tst_sound_cache.moc"
