// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Keep offline" against the HTTP servers on loopback (nginx, and a server that cuts its answers):
// a download resumes where it stopped, after a dropped connection or a quit, only from the same
// version of the file; what is kept outlives the cache's limit and, let go, frees its room.

#include "FileSizeLimit.h"
#include "SoundServer.h"
#include "TestServers.h"

#include "platform/KeyValueStore.h"
#include "platform/ManualClock.h"
#include "playback/OfflineDownload.h"
#include "playback/OfflineKeeper.h"
#include "playback/SavedMixes.h"
#include "playback/SoundCache.h"
#include "playback/SoundResolver.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace std::chrono_literals;

namespace {

QByteArray bodyOf(char fill, qsizetype size)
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

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Runs the clock on until the download ends (each retry waits on it).
void finish(OfflineDownload &download, ManualClock &clock)
{
    for (int i = 0; i < 1000 && !download.isDone() && !download.hasFailed(); ++i) {
        QTest::qWait(5);
        if (download.waitingToResume())
            clock.advance(60s);
    }
    QVERIFY(download.isDone());
}

// A file nginx serves, by name, under the test's own folder of its root.
class NginxFile {
public:
    explicit NginxFile(const QString &name)
    {
        if (TestServers::httpBase().isEmpty())
            return;
        const QString folder = QStringLiteral("keep-offline-%1").arg(QCoreApplication::applicationPid());
        QDir(TestServers::httpRoot()).mkpath(folder);
        m_path = TestServers::httpRoot() + QLatin1Char('/') + folder + QLatin1Char('/') + name;
        m_url = TestServers::httpBase().resolved(QUrl(folder + QLatin1Char('/') + name));
    }
    ~NginxFile()
    {
        if (!m_path.isEmpty())
            QFile::remove(m_path);
    }
    bool available() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    QUrl url() const { return m_url; }

private:
    QString m_path;
    QUrl m_url;
};

// Starts a download and ends it, as a quit would, once some bytes and not all have arrived.
qint64 quitPartWay(const QUrl &address, SoundCache &cache, ManualClock &clock, QNetworkAccessManager &network)
{
    OfflineDownload download(address, cache, clock, network);
    if (!QTest::qWaitFor([&] { return download.arrivedBytes() > 0 || download.isDone(); }, 10000))
        return -1;
    return download.isDone() || download.hasFailed() ? -1 : download.arrivedBytes();
}

// Sounds by id at fixed addresses, as the catalogue would answer.
class FixedSounds final : public SoundResolver {
public:
    QHash<QString, QUrl> addresses;
    std::optional<PlayableSound> resolve(const QString &soundId) const override
    {
        if (!addresses.contains(soundId))
            return std::nullopt;
        return PlayableSound{soundId, soundId, addresses.value(soundId), {}, true};
    }
};

} // namespace

class TestKeepOffline : public QObject {
    Q_OBJECT
private slots:
    // The connection drops twice mid-file: each time the rest is asked for with Range, and the
    // kept file is the server's, byte for byte, with nothing else left in the folder.
    void aDroppedConnectionResumesWhereItStopped()
    {
        QTemporaryDir dir;
        ManualClock clock;
        SoundCache cache(dir.path(), &clock, &network);
        const QByteArray body = bodyOf('a', 400000);
        SoundServer server(body, {true, false, false, 100000, 2, 1, true});
        OfflineDownload download(server.url(), cache, clock, network);
        finish(download, clock);
        QCOMPARE(download.restarts(), 0);
        QVERIFY(download.rangeRequests() >= 2);
        QVERIFY(server.requests.last().contains("If-Range: " + server.etag()));
        QVERIFY(cache.isKept(server.url()));
        QCOMPARE(contents(cache.pathFor(server.url())), body);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2); // the bytes and their record
    }

    // A quit part-way leaves the bytes and what nginx said of them; the next run asks nginx for
    // the rest only.
    void aQuitResumesFromTheBytesOnDisk()
    {
        NginxFile file(QStringLiteral("quit.mp3"));
        if (!file.available())
            QSKIP("needs the HTTP server of scripts/test");
        const QByteArray body = bodyOf('q', 8 * 1024 * 1024);
        writeFile(file.path(), body);
        QTemporaryDir dir;
        ManualClock clock;
        SoundCache cache(dir.path(), &clock, &network);
        const qint64 before = quitPartWay(file.url(), cache, clock, network);
        QVERIFY2(before > 0, "the whole file came before the quit");
        QCOMPARE(QFileInfo(cache.partialPathFor(file.url())).size(), before);

        OfflineDownload again(file.url(), cache, clock, network);
        QSignalSpy progressed(&again, &OfflineDownload::progressed);
        finish(again, clock);
        QCOMPARE(again.rangeRequests(), 1);
        QCOMPARE(again.restarts(), 0);
        QCOMPARE(contents(cache.pathFor(file.url())), body);
        QVERIFY(!QFile::exists(cache.partialPathFor(file.url())));
        QVERIFY(!QFile::exists(cache.partialInfoPathFor(file.url())));
    }

    // The file changed under the same address between two parts: nginx answers If-Range with the
    // whole new file; a server that ignores If-Range is caught by its answer's ETag. Either way
    // the kept sound is the new file whole, never a head of one and a tail of the other.
    void aChangedFileStartsAgain_data()
    {
        QTest::addColumn<bool>("nginx");
        QTest::newRow("nginx honours If-Range") << true;
        QTest::newRow("a server ignoring If-Range") << false;
    }
    void aChangedFileStartsAgain()
    {
        QFETCH(bool, nginx);
        QTemporaryDir dir;
        ManualClock clock;
        SoundCache cache(dir.path(), &clock, &network);
        const QByteArray changed = bodyOf('n', 5 * 1024 * 1024 + 123);
        if (nginx) {
            NginxFile file(QStringLiteral("changed.mp3"));
            if (!file.available())
                QSKIP("needs the HTTP server of scripts/test");
            writeFile(file.path(), bodyOf('o', 8 * 1024 * 1024));
            QVERIFY(quitPartWay(file.url(), cache, clock, network) > 0);
            writeFile(file.path(), changed); // another length: another ETag
            OfflineDownload again(file.url(), cache, clock, network);
            finish(again, clock);
            QCOMPARE(again.restarts(), 1);
            QCOMPARE(contents(cache.pathFor(file.url())), changed);
            return;
        }
        SoundServer server(bodyOf('o', 400000), {true, false, false, 100000, 1, 1, true});
        OfflineDownload download(server.url(), cache, clock, network);
        QTRY_VERIFY(download.waitingToResume());
        server.setBody(changed);
        finish(download, clock);
        QCOMPARE(download.restarts(), 1);
        QCOMPARE(contents(cache.pathFor(server.url())), changed);
    }

    // A sound kept offline stays through the cache's trimming and counts apart; a kept mix keeps
    // its sounds. Let go, a copy is removed at once, unless something else kept still needs it.
    // What is kept is read back by the next run, which only has to finish what is not whole.
    void keptSoundsOutliveTheLimitAndLetGoFreesThem()
    {
        NginxFile rain(QStringLiteral("rain.mp3"));
        NginxFile waves(QStringLiteral("waves.mp3"));
        if (!rain.available())
            QSKIP("needs the HTTP server of scripts/test");
        writeFile(rain.path(), bodyOf('r', 300000));
        writeFile(waves.path(), bodyOf('w', 200000));
        QTemporaryDir dir;
        ManualClock clock;
        KeyValueStore store(dir.filePath(QStringLiteral("settings.json")));
        SavedMixes mixes(&store);
        QVERIFY(mixes.save(Mix{QStringLiteral("Night"),
                               {{QStringLiteral("rain"), QStringLiteral("Rain"), 1.0},
                                {QStringLiteral("waves"), QStringLiteral("Waves"), 1.0}}}));
        FixedSounds sounds;
        sounds.addresses = {{QStringLiteral("rain"), rain.url()}, {QStringLiteral("waves"), waves.url()}};
        SoundCache cache(dir.filePath(QStringLiteral("sounds")), &clock, &network);
        OfflineKeeper keeper(&cache, &clock, &network, &store, &mixes, &sounds);
        cache.setPinnedAddresses([&] { return keeper.pinnedAddresses(); });

        keeper.keepSound(QStringLiteral("rain"));
        keeper.keepMix(QStringLiteral("Night"));
        QCOMPARE(keeper.keptSoundIds(), QStringList{QStringLiteral("rain")});
        QCOMPARE(keeper.keptMixNames(), QStringList{QStringLiteral("Night")});
        QTRY_VERIFY(cache.isKept(rain.url()) && cache.isKept(waves.url()));
        QTRY_VERIFY(keeper.soundProgress().isEmpty() && keeper.mixProgress().isEmpty());
        QCOMPARE(cache.pinnedBytes(), 500000);

        // Sounds played since fill the cache past its limit: the kept ones stay.
        cache.setLimitBytes(150000);
        for (int i = 0; i < 4; ++i) {
            const QUrl played(QStringLiteral("http://127.0.0.1:1/played-%1.mp3").arg(i));
            writeFile(cache.pathFor(played), bodyOf('p', 100000));
            QVERIFY(cache.recordKept(played, {}));
        }
        QCOMPARE(cache.keptBytes(), 100000);
        QVERIFY(cache.isKept(rain.url()) && cache.isKept(waves.url()));

        // The next run knows what is kept.
        {
            KeyValueStore reread(dir.filePath(QStringLiteral("settings.json")));
            OfflineKeeper next(&cache, &clock, &network, &reread, &mixes, &sounds);
            QCOMPARE(next.keptSoundIds(), keeper.keptSoundIds());
            QCOMPARE(next.keptMixNames(), keeper.keptMixNames());
            QCOMPARE(next.pinnedAddresses().size(), 3); // rain alone, and rain and waves in the mix
        }

        // Rain is still in the kept mix: letting it go alone keeps its copy.
        keeper.removeSound(QStringLiteral("rain"));
        QVERIFY(cache.isKept(rain.url()));
        keeper.removeMix(QStringLiteral("Night"));
        QVERIFY(!QFile::exists(cache.pathFor(rain.url())));
        QVERIFY(!QFile::exists(cache.pathFor(waves.url())));
        QCOMPARE(cache.pinnedBytes(), 0);
        QCOMPARE(store.string(OfflineKeeper::StoreKey, {}), QStringLiteral("{\"mixes\":[],\"sounds\":[]}"));
    }

    // A kept copy truncated or replaced on disk is not played as whole: the next launch finds it
    // damaged and downloads it again.
    void aDamagedKeptCopyIsDownloadedAgain_data()
    {
        QTest::addColumn<QByteArray>("damage");
        QTest::newRow("truncated") << QByteArray();
        QTest::newRow("replaced") << QByteArray("not the sound");
    }
    void aDamagedKeptCopyIsDownloadedAgain()
    {
        QFETCH(QByteArray, damage);
        NginxFile rain(QStringLiteral("damaged.mp3"));
        if (!rain.available())
            QSKIP("needs the HTTP server of scripts/test");
        const QByteArray body = bodyOf('d', 300000);
        writeFile(rain.path(), body);
        QTemporaryDir dir;
        ManualClock clock;
        KeyValueStore store(dir.filePath(QStringLiteral("settings.json")));
        SavedMixes mixes(&store);
        FixedSounds sounds;
        sounds.addresses = {{QStringLiteral("rain"), rain.url()}};
        SoundCache cache(dir.filePath(QStringLiteral("sounds")), &clock, &network);
        {
            OfflineKeeper keeper(&cache, &clock, &network, &store, &mixes, &sounds);
            keeper.keepSound(QStringLiteral("rain"));
            QTRY_VERIFY(cache.isKept(rain.url()));
        }
        QFile kept(cache.pathFor(rain.url()));
        QVERIFY(kept.open(QIODevice::ReadWrite));
        if (damage.isEmpty())
            QVERIFY(kept.resize(1000));
        else
            QCOMPARE(kept.write(damage), damage.size());
        kept.close();
        QVERIFY(!cache.isKept(rain.url()));

        OfflineKeeper next(&cache, &clock, &network, &store, &mixes, &sounds);
        cache.setPinnedAddresses([&] { return next.pinnedAddresses(); });
        cache.cleanUp();
        next.resume();
        QTRY_VERIFY(cache.isKept(rain.url()));
        QCOMPARE(contents(cache.pathFor(rain.url())), body);
    }

    // A partial download of a sound kept offline outlives the cleaning at launch; one no longer
    // kept does not.
    void cleanUpSparesOnlyTheDownloadsStillKept()
    {
        QTemporaryDir dir;
        ManualClock clock;
        SoundCache cache(dir.path(), &clock, &network);
        const QUrl kept(QStringLiteral("http://127.0.0.1:1/kept.mp3"));
        const QUrl dropped(QStringLiteral("http://127.0.0.1:1/dropped.mp3"));
        cache.setPinnedAddresses([&] { return QList<QUrl>{kept}; });
        for (const QUrl &address : {kept, dropped}) {
            writeFile(cache.partialPathFor(address), "part");
            writeFile(cache.partialInfoPathFor(address), "{\"etag\":\"\\\"x\\\"\",\"total\":10}");
        }
        cache.cleanUp();
        QVERIFY(QFile::exists(cache.partialPathFor(kept)));
        QVERIFY(QFile::exists(cache.partialInfoPathFor(kept)));
        QVERIFY(!QFile::exists(cache.partialPathFor(dropped)));
        QVERIFY(!QFile::exists(cache.partialInfoPathFor(dropped)));
    }

    // A folder that cannot be written, a full disk, a server that has no such sound: the download gives up
    // (told as failed, for the button to say so) and leaves nothing behind.
    void whatCannotBeKeptFails_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::newRow("the folder cannot be written") << "folder";
        QTest::newRow("the disk is full") << "disk";
        QTest::newRow("the server has no such file") << "status";
    }
    void whatCannotBeKeptFails()
    {
        QFETCH(QString, trouble);
        QTemporaryDir dir;
        QString folder = dir.filePath(QStringLiteral("sounds"));
        if (trouble == QLatin1String("folder")) {
            // A file where the folder's parent should be: nothing can be made there, whoever runs this.
            writeFile(dir.filePath(QStringLiteral("blocked")), "x");
            folder = dir.filePath(QStringLiteral("blocked/sounds"));
        }
        ManualClock clock;
        SoundCache cache(folder, &clock, &network);
        SoundServer server(bodyOf('s', 300000), {true, false, false, -1, 0, 0, true});
        std::optional<FileSizeLimit> full;
        if (trouble == QLatin1String("disk"))
            full.emplace(64 * 1024);
        const NginxFile missing(QStringLiteral("missing.mp3")); // never written: 404
        if (trouble == QLatin1String("status") && !missing.available())
            QSKIP("needs the HTTP server of scripts/test");
        const QUrl address = trouble == QLatin1String("status") ? missing.url() : server.url();
        OfflineDownload download(address, cache, clock, network);
        QTRY_VERIFY(download.hasFailed());
        full.reset();
        QVERIFY(!cache.isKept(address));
        QVERIFY(!QFile::exists(cache.partialPathFor(address)));
    }

private:
    QNetworkAccessManager network;
};

QTEST_GUILESS_MAIN(TestKeepOffline)
#include "tst_keep_offline.moc"
