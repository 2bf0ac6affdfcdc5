// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FakeDocumentDatabase.h"

#include "catalogue/CatalogueSnapshot.h"
#include "catalogue/SoundAddressRule.h"
#include "catalogue/ViewModel.h"
#include "platform/Console.h"
#include "platform/ManualClock.h"
#include "platform/NetworkState.h"
#include "playback/SoundCache.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace std::chrono_literals;

namespace {

// A database that answers each read with the next prepared result, and tells which version the
// reader said it had.
class ScriptedDatabase final : public DocumentDatabase {
public:
    // A plain read records no version, so an empty knownVersions after a fetch tells a test that
    // the reader had nothing to compare with and chose this call.
    void readCollection(const QString &, ReadCallback done) override { answer(std::move(done)); }
    void readCollectionIfChanged(const QString &, const QString &knownVersion, ReadCallback done) override
    {
        knownVersions.append(knownVersion);
        answer(std::move(done));
    }
    // Both kinds of read end here. Prepared results are used up in the order they were appended,
    // and once none are left a default CollectionReadResult is given instead of failing the test.
    void answer(ReadCallback done)
    {
        ++reads;
        CollectionReadResult next = results.isEmpty() ? CollectionReadResult{} : results.takeFirst();
        // The zero timer hands the result over from the event loop, so the caller has returned
        // before its callback runs. Tests rely on this gap to look at the list before any answer
        // has come. The result is captured by value because the local one is gone by then.
        QTimer::singleShot(0, [done = std::move(done), next] { done(next); });
    }
    // Builds documents rather than sounds, so the list a test compares afterwards has been through
    // the view model's own reading of documents.
    static CollectionReadResult of(const QList<Sound> &sounds, QString version = {})
    {
        CollectionReadResult result;
        for (const Sound &sound : sounds)
            result.documents.append(FakeDocumentDatabase::document(sound.id, sound.nameSound));
        result.version = std::move(version);
        return result;
    }
    QList<CollectionReadResult> results;
    QStringList knownVersions;
    int reads = 0;
};

// Turns "a b" into the sounds a named A and b named B. Skipping empty parts makes an empty
// argument give an empty list, where a plain split would give one sound with an empty id.
QList<Sound> soundsOf(const QString &ids)
{
    QList<Sound> sounds;
    for (const QString &id : ids.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        sounds.append({id, id.toUpper()});
    return sounds;
}

// Replaces whatever the file held, and the bytes are on disk when it returns because the QFile
// closes on leaving. A failed check leaves only this helper: the calling test is marked as failed
// but runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// The class has no fields: each test builds its own folder, database or clock, so the tests can
// run alone or in any order. A slot ending in _data fills the table for the test of the same name,
// which then runs once for each row.
class TestOffline : public QObject {
    Q_OBJECT
private slots:
    void snapshotKeepsOneCatalogueWhole()
    {
        QTemporaryDir dir;
        // The cache folder does not exist yet, so loading must cope with a missing folder, and
        // saving has to create it.
        const QString path = dir.filePath(QStringLiteral("cache/catalogue.json"));
        const CatalogueSnapshot snapshot(path, QStringLiteral("couchdb+http://host/ sounds"));
        QCOMPARE(snapshot.load(), std::nullopt);
        const CatalogueSnapshot::Contents contents{soundsOf("a b"), QStringLiteral("12")};
        QVERIFY(snapshot.save(contents));
        QCOMPARE(snapshot.load(), std::optional(contents));
        // Another catalogue's copy is not shown.
        QCOMPARE(CatalogueSnapshot(path, QStringLiteral("couchdb+http://other/ sounds")).load(), std::nullopt);
        // Nothing but the file itself is left in the folder.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("cache"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"catalogue.json"});
    }

    void damagedOrUnwritableSnapshotsChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("cut short") << QByteArray("{\"source\":\"s\",\"sounds\":[{\"id\":\"a\",\"Na");
        // The size is given because the bytes begin with a zero, where a plain C string would end:
        // two control bytes and the seven letters of "garbage" make 9.
        QTest::newRow("not JSON") << QByteArray("\x00\x01garbage", 9);
        // This row is well-formed JSON from the right source; only the type of one name is wrong.
        // The whole copy is refused, not just that sound.
        QTest::newRow("a sound with a number for a name")
            << QByteArray("{\"source\":\"s\",\"sounds\":[{\"id\":\"a\",\"Name\":3}]}");
    }
    void damagedOrUnwritableSnapshotsChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("catalogue.json"));
        writeFile(path, bytes);
        // The source matches the one written in the JSON rows, so they are refused for their
        // damage and not for belonging to another catalogue.
        QCOMPARE(CatalogueSnapshot(path, QStringLiteral("s")).load(), std::nullopt);

        // A disk that fills while the new copy is written leaves the old one as it was.
        const CatalogueSnapshot snapshot(path, QStringLiteral("s"));
        QVERIFY(snapshot.save({soundsOf("a"), {}}));
        QList<Sound> many;
        // The names alone take 10 × 7 + 90 × 8 + 100 × 9 = 1690 characters, so this copy cannot
        // fit in the 1024 bytes allowed below, while the one-sound copy already saved does.
        for (int i = 0; i < 200; ++i)
            many.append({QString::number(i), QStringLiteral("Sound %1").arg(i)});
        // Writing past the file size limit raises SIGXFSZ, which ends the process by default. With
        // the signal ignored the write fails with an error instead, much as it would on a full
        // disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        // Only the soft limit is lowered. The hard limit stays as it was, which is what allows an
        // ordinary user's process to raise the soft one again afterwards.
        small.rlim_cur = 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        // The result is stored and checked only after the limit is restored. A failing QVERIFY
        // returns at once, and would otherwise leave the small limit in force for the tests that
        // follow.
        const bool savedWhole = snapshot.save({many, {}});
        setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY(!savedWhole);
        QCOMPARE(snapshot.load()->sounds, soundsOf("a"));
    }

    void replaceChangesOnlyWhatDiffers_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("one added at the end") << "a b c"
                                              << "a b c d";
        QTest::newRow("one added in the middle") << "a b c"
                                                 << "a x b c";
        QTest::newRow("one removed") << "a b c"
                                     << "a c";
        QTest::newRow("all removed") << "a b c"
                                     << "";
        QTest::newRow("from nothing") << ""
                                      << "a b";
        QTest::newRow("reversed") << "a b c d"
                                  << "d c b a";
        QTest::newRow("mixed") << "a b c d e"
                               << "e x b d y";
        // Ids need not be unique, so matching rows by id alone is not enough: here two rows of a
        // must become three, and b must move to the front.
        QTest::newRow("repeated ids") << "a a b"
                                      << "b a a a";
    }
    void replaceChangesOnlyWhatDiffers()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        SoundListModel model;
        model.append(soundsOf(before));
        // The spy is made after the first append, so it sees only what replace does. A reset would
        // make attached views drop their selection and rebuild their rows, so each row of the
        // table must be reached by smaller changes.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.replace(soundsOf(after));
        QCOMPARE(model.sounds(), soundsOf(after));
        QCOMPARE(reset.count(), 0);
    }

    void renamedSoundChangesInPlace()
    {
        SoundListModel model;
        model.append(soundsOf("a b"));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        // The sound a keeps the name A that soundsOf gave it, so only row 1 may report a change. A
        // rename done as a removal and an insertion would show in the second spy.
        model.replace({{"a", "A"}, {"b", "Brook"}});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(removed.count(), 0);
    }

    // At launch the grid shows the kept copy before the server answers; the server's answer then
    // changes what differs, and becomes the kept copy.
    void keptCopyFillsTheListAtOnceThenTheReadUpdatesIt()
    {
        QTemporaryDir dir;
        CatalogueSnapshot snapshot(dir.filePath(QStringLiteral("catalogue.json")), QStringLiteral("s"));
        QVERIFY(snapshot.save({soundsOf("a b c"), QStringLiteral("7")}));
        ScriptedDatabase database;
        database.results.append(ScriptedDatabase::of(soundsOf("a c d"), QStringLiteral("9")));
        MemoryConsole console;
        ViewModel vm(&database, &console);
        vm.setSnapshot(&snapshot);
        QSignalSpy finished(&vm, &ViewModel::fetchFinished);
        QSignalSpy reached(&vm, &ViewModel::catalogueReached);
        // All three spies exist before the fetch, so this one covers both the filling from the
        // kept copy and the later update from the server.
        QSignalSpy reset(vm.sounds(), &QAbstractItemModel::modelReset);
        vm.fetchSounds();
        QCOMPARE(vm.sounds()->sounds(), soundsOf("a b c")); // before any answer
        QVERIFY(vm.showsKeptCopy());
        QVERIFY(finished.wait());
        // The version saved with the copy is what the reader passes on, which lets a server answer
        // that nothing has changed.
        QCOMPARE(database.knownVersions, QStringList{"7"});
        QCOMPARE(vm.sounds()->sounds(), soundsOf("a c d"));
        QVERIFY(!vm.showsKeptCopy());
        QCOMPARE(reached.count(), 1);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(snapshot.load(), std::optional(CatalogueSnapshot::Contents{soundsOf("a c d"), QStringLiteral("9")}));
        QVERIFY(console.lines.isEmpty());
    }

    void failedOrUnchangedReadsKeepTheCopy_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("the server cannot be reached") << true;
        QTest::newRow("nothing changed since") << false;
    }
    void failedOrUnchangedReadsKeepTheCopy()
    {
        QFETCH(bool, fails);
        QTemporaryDir dir;
        CatalogueSnapshot snapshot(dir.filePath(QStringLiteral("catalogue.json")), QStringLiteral("s"));
        QVERIFY(snapshot.save({soundsOf("a b"), QStringLiteral("7")}));
        ScriptedDatabase database;
        // An unchanged result carries no documents. Taken for an ordinary answer it would empty
        // the list, so the flag has to be looked at before the documents.
        CollectionReadResult unchanged;
        unchanged.unchanged = true;
        unchanged.version = QStringLiteral("7");
        database.results.append(fails ? CollectionReadResult::failure(QStringLiteral("Connection refused"))
                                      : unchanged);
        MemoryConsole console;
        ViewModel vm(&database, &console);
        vm.setSnapshot(&snapshot);
        QSignalSpy finished(&vm, &ViewModel::fetchFinished);
        QSignalSpy unreachable(&vm, &ViewModel::catalogueUnreachable);
        vm.fetchSounds();
        QVERIFY(finished.wait());
        QCOMPARE(vm.sounds()->sounds(), soundsOf("a b"));
        QCOMPARE(snapshot.load()->sounds, soundsOf("a b"));
        QCOMPARE(unreachable.count(), fails ? 1 : 0);
        QCOMPARE(console.lines, fails ? QStringList{"Connection refused"} : QStringList{});

        // Back online: a quiet refresh brings what was added meanwhile, and prints nothing.
        database.results.append(ScriptedDatabase::of(soundsOf("a b n"), QStringLiteral("8")));
        // This spy is new, so it counts nothing from the first fetch. The refresh is awaited
        // through catalogueReached because it does not emit fetchFinished, as the last check
        // confirms.
        QSignalSpy reached(&vm, &ViewModel::catalogueReached);
        vm.refreshSounds();
        QVERIFY(reached.wait());
        QCOMPARE(vm.sounds()->sounds(), soundsOf("a b n"));
        QCOMPARE(console.lines.size(), fails ? 1 : 0);
        QCOMPARE(finished.count(), 1);
    }

    // A sound kept offline that the catalogue drops stays, after the catalogue's sounds, with the
    // name and addresses it was kept with (a sound never listed, kept with a mix, shows too); the
    // kept copy of the catalogue holds only what the catalogue said. Once no longer kept it leaves.
    void keptSoundsOutliveTheCatalogueUntilLetGo()
    {
        QTemporaryDir dir;
        CatalogueSnapshot snapshot(dir.filePath(QStringLiteral("catalogue.json")), QStringLiteral("s"));
        QVERIFY(snapshot.save({soundsOf("a b"), QStringLiteral("7")}));
        ScriptedDatabase database;
        database.results.append(ScriptedDatabase::of(soundsOf("a c"), QStringLiteral("8")));
        MemoryConsole console;
        SoundAddressRule rule(QUrl(QStringLiteral("https://sounds.example/")));
        ViewModel vm(&database, &console, &rule);
        vm.setSnapshot(&snapshot);
        const QUrl keptB(QStringLiteral("https://old.example/B.mp3"));
        // All three share one address, so an entry with another address must have got it from the
        // rule. The sound a is also in the catalogue, whose name and address win over "Old A". The
        // others follow the catalogue in the order given here, making a, c, b, m after the read.
        QList<PlayableSound> kept{{QStringLiteral("b"), QStringLiteral("Brook"), keptB, {}, true},
                                  {QStringLiteral("a"), QStringLiteral("Old A"), keptB, {}, true},
                                  {QStringLiteral("m"), QStringLiteral("Mist"), keptB, {}, true}};
        // The list is captured by reference, so removing b from it further down is seen when
        // updateKeptSounds asks again, without setting a new callback.
        vm.setKeptSounds([&] { return kept; });
        QSignalSpy finished(&vm, &ViewModel::fetchFinished);
        vm.fetchSounds();
        // The copy lists b, so b is the catalogue's; m is not, so it follows.
        QCOMPARE(vm.sounds()->sounds(), (QList<Sound>{{"a", "A"}, {"b", "B"}, {"m", "Mist"}}));
        QVERIFY(finished.wait());
        QCOMPARE(vm.sounds()->sounds(), (QList<Sound>{{"a", "A"}, {"c", "C"}, {"b", "Brook"}, {"m", "Mist"}}));
        QCOMPARE(vm.sounds()->entry(0)->audioAddress, rule.audioAddress(QStringLiteral("A")));
        QCOMPARE(vm.sounds()->entry(2)->audioAddress, keptB);
        QCOMPARE(snapshot.load()->sounds, soundsOf("a c"));

        kept.removeFirst();
        vm.updateKeptSounds();
        QCOMPARE(vm.sounds()->sounds(), (QList<Sound>{{"a", "A"}, {"c", "C"}, {"m", "Mist"}}));
    }

    // Kept sounds show with no catalogue at all (none kept, the server away).
    void keptSoundsShowWithNoCatalogue()
    {
        ScriptedDatabase database;
        database.results.append(CollectionReadResult::failure(QStringLiteral("Connection refused")));
        MemoryConsole console;
        ViewModel vm(&database, &console);
        vm.setKeptSounds([] {
            return QList<PlayableSound>{{QStringLiteral("m"),
                                         QStringLiteral("Mist"),
                                         QUrl(QStringLiteral("https://s.example/Mist.mp3")),
                                         {},
                                         true}};
        });
        QSignalSpy finished(&vm, &ViewModel::fetchFinished);
        vm.fetchSounds();
        QVERIFY(finished.wait());
        QCOMPARE(vm.sounds()->sounds(), (QList<Sound>{{"m", "Mist"}}));
        QVERIFY(vm.sounds()->entry(0)->canPlay());
    }

    // Nothing kept: the splash, then the empty list filled in one change when the load completes.
    void withNothingKeptTheFirstReadAppendsInOneChange()
    {
        QTemporaryDir dir;
        CatalogueSnapshot snapshot(dir.filePath(QStringLiteral("catalogue.json")), QStringLiteral("s"));
        ScriptedDatabase database;
        database.results.append(ScriptedDatabase::of(soundsOf("a b c")));
        MemoryConsole console;
        ViewModel vm(&database, &console);
        vm.setSnapshot(&snapshot);
        // Counts insertions, not rows: the three sounds must arrive as one insertion, so a view
        // lays itself out once.
        QSignalSpy inserted(vm.sounds(), &QAbstractItemModel::rowsInserted);
        QSignalSpy finished(&vm, &ViewModel::fetchFinished);
        vm.fetchSounds();
        QCOMPARE(vm.sounds()->rowCount(), 0);
        QVERIFY(finished.wait());
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(vm.sounds()->sounds(), soundsOf("a b c"));
        QVERIFY(database.knownVersions.isEmpty()); // nothing to compare with: a plain read
        QCOMPARE(snapshot.load()->sounds, soundsOf("a b c"));
    }

    // Being offline starts a probe every 15 s, and only a reported answer ends it. A probe, or the
    // system saying the network is back, does not by itself make the state online.
    void networkStateProbesWhileOfflineOnly()
    {
        ManualClock clock;
        NetworkState state(&clock, 15s);
        QSignalSpy probes(&state, &NetworkState::probeWanted);
        QSignalSpy changes(&state, &NetworkState::onlineChanged);
        QVERIFY(state.online()); // nothing known: nothing dimmed on a guess
        clock.advance(60s);
        QCOMPARE(probes.count(), 0);
        state.reportUnreachable();
        QVERIFY(!state.online());
        clock.advance(15s);
        clock.advance(15s);
        QCOMPARE(probes.count(), 2);
        state.reportUnreachable(); // a second failure does not restart the count
        clock.advance(15s);
        QCOMPARE(probes.count(), 3);
        state.systemReachabilityChanged(true); // the monitor's news is checked at once
        QCOMPARE(probes.count(), 4);
        QVERIFY(!state.online());
        state.reportAnswered();
        QVERIFY(state.online());
        clock.advance(60s);
        QCOMPARE(probes.count(), 4);
        state.systemReachabilityChanged(false);
        QVERIFY(!state.online());
        // The three changes are offline at the first failure, online at the answer, and offline at
        // the system's last report. The repeated failure and the system's good news change
        // nothing, so they emit nothing.
        QCOMPARE(changes.count(), 3);
    }

    // The bytes a fetcher leaves at pathFor(); only what the record says is whole is kept.
    void keptSoundsAreCheckedAgainstTheDisk_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("kept");
        QTest::newRow("as written") << "" << true;
        QTest::newRow("truncated") << "truncate" << false;
        QTest::newRow("replaced by as many other bytes") << "replace" << false;
        QTest::newRow("record lost") << "record" << false;
    }
    void keptSoundsAreCheckedAgainstTheDisk()
    {
        QFETCH(QString, damage);
        QFETCH(bool, kept);
        QTemporaryDir dir;
        ManualClock clock;
        SoundCache cache(dir.path(), &clock, nullptr);
        const QUrl address(QStringLiteral("http://127.0.0.1:1/Rain+On+Roof.mp3"));
        const QString path = cache.pathFor(address);
        QVERIFY(path.startsWith(dir.path() + QLatin1Char('/')));
        // The file name must not carry the readable text of the address.
        QVERIFY(!path.contains(QLatin1String("Rain")));
        writeFile(path, QByteArray(1000, 'x'));
        // The record describes the bytes already at the path, so the file has to be written first.
        QVERIFY(cache.recordKept(address, {"\"v1\"", "Mon, 01 Jan 2026 00:00:00 GMT"}));
        QVERIFY(cache.isKept(address));
        QCOMPARE(cache.validators(address).etag, QByteArray("\"v1\""));
        if (damage == QLatin1String("truncate")) {
            QVERIFY(QFile::resize(path, 500));
        } else if (damage == QLatin1String("replace")) {
            writeFile(path, QByteArray(1000, 'y'));
            // Written within the same clock tick, the time alone might not tell.
            QFile file(path);
            // ReadWrite keeps the bytes just written, where WriteOnly would empty the file. It has
            // to be open for its time to be set. The size is still 1000, so the time, 5 s ahead,
            // is what gives the replacement away.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(5), QFileDevice::FileModificationTime));
        } else if (damage == QLatin1String("record")) {
            QVERIFY(QDir(dir.path()).remove(QFileInfo(path).completeBaseName() + QStringLiteral(".json")));
        }
        QCOMPARE(cache.isKept(address), kept);
        QCOMPARE(cache.takeForPlaying(address).isEmpty(), !kept);
        QCOMPARE(QFile::exists(path), kept); // a damaged copy is forgotten
    }

    void leastRecentlyPlayedGoFirstAndMixesLast()
    {
        QTemporaryDir dir;
        ManualClock clock;
        SoundCache cache(dir.path(), &clock, nullptr);
        QList<QUrl> addresses;
        for (int i = 0; i < 5; ++i) {
            const QUrl address(QStringLiteral("http://s/%1.mp3").arg(i));
            addresses.append(address);
            writeFile(cache.pathFor(address), QByteArray(100, 'x'));
            QVERIFY(cache.recordKept(address, {}));
            // Spaces the sounds a second apart, so that they have a clear order of last use, from
            // 0 as the oldest to 4 as the newest.
            clock.advance(1s);
        }
        QCOMPARE(cache.keptBytes(), 500);
        cache.setProtectedAddresses([&] { return QList<QUrl>{addresses[0]}; }); // in a saved mix
        QVERIFY(!cache.takeForPlaying(addresses[1]).isEmpty());                 // played again now
        // Two of the five sounds of 100 bytes must go. By last use the order is now 0, 2, 3, 4, 1;
        // the protected 0 is passed over, so 2 and 3 are dropped. At a limit of 100, 4 and 1
        // follow, and 0 stays although it is the oldest.
        cache.setLimitBytes(300);
        QCOMPARE(cache.keptBytes(), 300);
        QVERIFY(cache.isKept(addresses[0]));
        QVERIFY(cache.isKept(addresses[1]));
        QVERIFY(!cache.isKept(addresses[2]));
        QVERIFY(!cache.isKept(addresses[3]));
        QVERIFY(cache.isKept(addresses[4]));
        cache.setLimitBytes(100);
        QVERIFY(cache.isKept(addresses[0])); // the mix's sound is the last to go
        QCOMPARE(cache.keptBytes(), 100);
        cache.setLimitBytes(0); // no limit
        writeFile(cache.pathFor(addresses[2]), QByteArray(5000, 'x'));
        QVERIFY(cache.recordKept(addresses[2], {}));
        QCOMPARE(cache.keptBytes(), 5100);
    }

    void cleanUpRemovesWhatEarlierRunsLeft()
    {
        QTemporaryDir dir;
        // The files below get real modification times from the disk, so the manual clock starts at
        // the real time for their ages to begin near zero.
        ManualClock clock(QDateTime::currentDateTime());
        SoundCache cache(dir.path(), &clock, nullptr);
        const QUrl address(QStringLiteral("http://s/a.mp3"));
        writeFile(cache.pathFor(address), "whole");
        QVERIFY(cache.recordKept(address, {}));
        writeFile(dir.filePath(QStringLiteral("sound-Ab12Cd")), QByteArray(100, 's'));   // an earlier version's copy
        writeFile(dir.filePath(QStringLiteral("0123.sound")), "no record");              // a crash before the record
        writeFile(dir.filePath(QStringLiteral("unkept.Xy12ab")), "a second instance's"); // a fetch under way
        cache.cleanUp();
        QStringList left = QDir(dir.path()).entryList(QDir::Files);
        // The lists are compared in order, so the names found are sorted to match the expected
        // ones, with .json before .sound.
        left.sort();
        const QString key = QFileInfo(cache.pathFor(address)).completeBaseName();
        QCOMPARE(left, (QStringList{key + ".json", key + ".sound", "unkept.Xy12ab"}));
        // An unfinished fetch is spared while it is fresh and removed once it is 25 hours old. The
        // recorded sound is just as old by then and stays, so age alone does not remove a file.
        clock.advance(std::chrono::hours(25));
        cache.cleanUp();
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("unkept.Xy12ab"))));
        QVERIFY(cache.isKept(address));
    }
};

// Runs the tests under a QCoreApplication, which needs no display but supplies the event loop that
// the zero timers and QSignalSpy::wait depend on.
QTEST_GUILESS_MAIN(TestOffline)
#include "tst_offline.moc"
