// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FakeDocumentDatabase.h"

#include "catalogue/SoundAddressRule.h"
#include "catalogue/SoundDocuments.h"
#include "catalogue/ViewModel.h"
#include "platform/Console.h"
#include "platform/FirestoreDatabase.h"
#include "platform/JsonFileDatabase.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <sys/stat.h>

// Checks the path of a sound catalogue from stored documents to list rows: JSON becomes documents,
// documents become sounds, and sounds become model rows with addresses built from their names. The
// tests share no state. Qt Test runs a slot ending in _data first and then its partner once per
// row, so a column's name and type must match the QFETCH that reads it. The view model is driven
// by an in-memory database and console, while the file reader meets real files, a pipe, a folder
// and a device. Fetches and file reads answer through the event loop, so their tests wait before
// they look at the outcome.
class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    // An empty expected address means the rule refuses the name. Other names are encoded into a
    // single file name, with .mp3 added for the audio and .jpg for the cover.
    void addressRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("audio");
        QTest::addColumn<QString>("cover");
        QTest::newRow("no spaces, case kept") << "Campfire"
                                              << "https://cdn.example/s/Campfire.mp3"
                                              << "https://cdn.example/s/Campfire.jpg";
        QTest::newRow("spaces become +") << "Ocean Waves"
                                         << "https://cdn.example/s/Ocean+Waves.mp3"
                                         << "https://cdn.example/s/Ocean+Waves.jpg";
        // Spaces are replaced one for one, not collapsed: "Rain  Roof" and "Rain Roof" are
        // different names and must lead to different files.
        QTest::newRow("two spaces, two +") << "Rain  Roof"
                                           << "https://cdn.example/s/Rain++Roof.mp3"
                                           << "https://cdn.example/s/Rain++Roof.jpg";
        // Left bare, ? would start a query and # a fragment, cutting the file name short. They
        // become %3F and %23, and the percent sign itself %25, so that it is not read as the start
        // of an escape.
        QTest::newRow("query and fragment stay in the name") << "Why? #1 100%"
                                                             << "https://cdn.example/s/Why%3F+%231+100%25.mp3"
                                                             << "https://cdn.example/s/Why%3F+%231+100%25.jpg";
        // The escapes stand for UTF-8 bytes, so the one letter é gives two of them, %C3%A9.
        QTest::newRow("non-ASCII") << "Café"
                                   << "https://cdn.example/s/Caf%C3%A9.mp3"
                                   << "https://cdn.example/s/Caf%C3%A9.jpg";
        // A name with a separator is refused whole rather than encoded or shortened, since it
        // could otherwise climb out of the base folder.
        QTest::newRow("slash") << "../../etc/passwd"
                               << ""
                               << "";
        // Refused like the slash, because web address parsers commonly treat a backslash as one.
        QTest::newRow("backslash") << "a\\b"
                                   << ""
                                   << "";
        QTest::newRow("dot") << "."
                             << ""
                             << "";
        QTest::newRow("dot dot") << ".."
                                 << ""
                                 << "";
        QTest::newRow("control character") << "Rain\nOn"
                                           << ""
                                           << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }
    void addressRule()
    {
        QFETCH(QString, name);
        QFETCH(QString, audio);
        QFETCH(QString, cover);
        const SoundAddressRule rule(QUrl(QStringLiteral("https://cdn.example/s/")));
        // The fully encoded form is compared because the default one shows %C3%A9 as é again. A
        // refused name gives an empty QUrl, whose text is the empty string the row expects.
        QCOMPARE(rule.audioAddress(name).toString(QUrl::FullyEncoded), audio);
        QCOMPARE(rule.coverAddress(name).toString(QUrl::FullyEncoded), cover);
        // A refused name has no host to compare, so these checks run only where an address is
        // expected.
        if (!audio.isEmpty()) {
            QCOMPARE(rule.audioAddress(name).host(), QStringLiteral("cdn.example"));
            QVERIFY(!rule.audioAddress(name).hasQuery());
            QVERIFY(!rule.audioAddress(name).hasFragment());
        }
    }

    // Names the fuzzer found: whatever QUrl makes of them, each address stays one file directly
    // under the base address.
    void namesFromTheFuzzerStayFilesUnderTheBase_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        // Invalid UTF-8 around a noncharacter of plane 3 (U+3FFFF).
        QTest::newRow("noncharacter in broken UTF-8") << QByteArray::fromBase64("n2Pwv7+/v7+/v7+/v7+/jKc=");
    }
    void namesFromTheFuzzerStayFilesUnderTheBase()
    {
        QFETCH(QByteArray, utf8);
        const SoundAddressRule rule(QUrl(QStringLiteral("https://cdn.example/s/")));
        // Broken bytes are replaced during the conversion from UTF-8, so the rule sees a valid
        // QString with replacement characters in it. Both addresses are checked, as each is built
        // by its own call.
        for (const QUrl &address :
             {rule.audioAddress(QString::fromUtf8(utf8)), rule.coverAddress(QString::fromUtf8(utf8))}) {
            // Refusing the name is as good an answer as encoding it; only an address that is given
            // has to stay under the base.
            if (address.isEmpty())
                continue;
            QCOMPARE(address.host(), QStringLiteral("cdn.example"));
            const QString path = address.path(QUrl::FullyEncoded);
            // Dropping the three characters of "/s/" leaves the file name, and another slash in it
            // would mean a deeper folder.
            QVERIFY2(path.startsWith(QLatin1String("/s/")) && !path.mid(3).contains(QLatin1Char('/')),
                     qPrintable(path));
            QVERIFY(!address.hasQuery() && !address.hasFragment());
        }
    }

    void documentsBecomeSounds_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("skipped");
        QTest::newRow("in order, other fields ignored")
            << QByteArray(R"({"Sounds":[{"id":"b","Name":"Rain","extra":1},{"id":"a","Name":"Wind"}]})")
            << QStringList{"b:Rain", "a:Wind"} << 0;
        // Seven entries, two of them usable. The five skipped ones have a number as id, no id, no
        // name, a null name, and a bare text in place of an object. That last one counts too, so
        // the parser has to hand it on instead of dropping it silently.
        QTest::newRow("missing or non-text fields skipped")
            << QByteArray(
                   R"({"Sounds":[{"id":"1","Name":"Ok"},{"id":2,"Name":"Num"},{"Name":"NoId"},{"id":"4"},{"id":"5","Name":null},"text",{"id":"6","Name":"Also Ok"}]})")
            << QStringList{"1:Ok", "6:Also Ok"} << 5;
        QTest::newRow("empty collection") << QByteArray(R"({"Sounds":[]})") << QStringList{} << 0;
        // A collection that is not in the file reads as empty, without an error.
        QTest::newRow("collection absent") << QByteArray(R"({"Other":[]})") << QStringList{} << 0;
    }
    void documentsBecomeSounds()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, names);
        QFETCH(int, skipped);
        // Parsing works on bytes alone, so no file or event loop is needed here. Entries of the
        // wrong shape are not its errors: they pass through and are counted by
        // soundsFromDocuments.
        const CollectionReadResult read = JsonFileDatabase::parse(json, QStringLiteral("Sounds"));
        QVERIFY(!read.error);
        const SoundDocuments parsed = soundsFromDocuments(read.documents);
        QStringList actual;
        for (const Sound &sound : parsed.sounds)
            actual << sound.id + QLatin1Char(':') + sound.nameSound;
        QCOMPARE(actual, names);
        QCOMPARE(parsed.skipped, skipped);
    }

    void malformedFilesFail_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("not JSON") << QByteArray("{\"Sounds\": [");
        QTest::newRow("not an object") << QByteArray("[1,2]");
        // Unlike an absent collection, one that is present with the wrong type is an error.
        QTest::newRow("collection not a list") << QByteArray(R"({"Sounds":{"id":"x"}})");
    }
    void malformedFilesFail()
    {
        QFETCH(QByteArray, json);
        const CollectionReadResult read = JsonFileDatabase::parse(json, QStringLiteral("Sounds"));
        QVERIFY(read.error);
        QVERIFY(read.documents.isEmpty());
    }

    // Firestore wraps each value in an object whose key names its type, and that key, not the JSON
    // type inside, has to decide the result. Otherwise an id stored as a number would pass for
    // text and its document would no longer be skipped.
    void firestoreValuesKeepTheirTypes()
    {
        const auto typed = [](const char *json) {
            return FirestoreDatabase::fromTypedValue(QJsonDocument::fromJson(json).object());
        };
        QCOMPARE(typed(R"({"stringValue":"s1"})").typeId(), QMetaType::QString);
        // Integers travel as JSON text to keep all 64 bits, so "12" has to come out as the number
        // 12.
        QCOMPARE(typed(R"({"integerValue":"12"})"), QVariant(qlonglong(12)));
        QVERIFY(typed(R"({"integerValue":"12"})").typeId() != QMetaType::QString);
        // References and timestamps are also JSON text on the wire; coming out as QString, they
        // would be accepted as an id or a name.
        QVERIFY(typed(R"({"referenceValue":"projects/p/x"})").typeId() != QMetaType::QString);
        QVERIFY(typed(R"({"timestampValue":"2026-01-01T00:00:00Z"})").typeId() != QMetaType::QString);
        QCOMPARE(typed(R"({"booleanValue":true})"), QVariant(true));
        // List elements carry their own type wrappers, so the conversion has to unwrap them as
        // well.
        QCOMPARE(typed(R"({"arrayValue":{"values":[{"stringValue":"a"}]}})"),
                 QVariant(QVariantList{QStringLiteral("a")}));
    }

    void fetchAppendsEveryValidSoundInOneChange()
    {
        // Four documents, of which the second has a number as id and no name: three rows and one
        // skip are expected.
        FakeDocumentDatabase database({{FakeDocumentDatabase::document("a", "Rain On Roof"),
                                        {QStringLiteral("k"), {{QStringLiteral("id"), 3}}},
                                        FakeDocumentDatabase::document("b", "Ocean Waves"),
                                        FakeDocumentDatabase::document("c", "Wind")},
                                       std::nullopt,
                                       {},
                                       false});
        MemoryConsole console;
        ViewModel vm(&database, &console);
        QVERIFY(vm.showTabBar());
        QCOMPARE(vm.sounds()->rowCount(), 0);
        QVERIFY(database.requestedCollections.isEmpty()); // construction reads nothing
        // Both spies have to be connected before the fetch, or they would miss what it emits.
        QSignalSpy inserted(vm.sounds(), &QAbstractItemModel::rowsInserted);
        QSignalSpy finished(&vm, &ViewModel::fetchFinished);
        vm.fetchSounds();
        // The wait runs the event loop and succeeds only if the signal comes during it, so a fetch
        // that finished inside fetchSounds() would fail here.
        QVERIFY(finished.wait());
        QCOMPARE(database.requestedCollections, QStringList{"Sounds"});
        // Three rows arrive in one insertion, so an attached view updates once instead of once per
        // sound.
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(vm.sounds()->sounds(), (QList<Sound>{{"a", "Rain On Roof"}, {"b", "Ocean Waves"}, {"c", "Wind"}}));
        QCOMPARE(console.lines.size(), 1);
        QVERIFY(console.lines.first().contains(QLatin1String("Skipped 1")));
    }

    void eachRowCarriesTheAddressesOfTheRuleRunOnce()
    {
        FakeDocumentDatabase database(
            {{FakeDocumentDatabase::document("a", "Rain On Roof"), FakeDocumentDatabase::document("b", "../secrets")},
             std::nullopt,
             {},
             false});
        MemoryConsole console;
        SoundAddressRule rule(QUrl(QStringLiteral("https://cdn.example/s/")));
        ViewModel vm(&database, &console, &rule);
        QSignalSpy finished(&vm, &ViewModel::fetchFinished);
        vm.fetchSounds();
        QVERIFY(finished.wait());
        SoundListModel *model = vm.sounds();
        // Looks a role up by its name, as QML delegates do, so the test does not depend on the
        // role numbers.
        const auto role = [model](int row, const QByteArray &name) {
            return model->data(model->index(row), model->roleNames().key(name));
        };
        QCOMPARE(role(0, "soundId").toString(), QStringLiteral("a"));
        QCOMPARE(role(0, "coverAddress").toUrl(), QUrl(QStringLiteral("https://cdn.example/s/Rain+On+Roof.jpg")));
        QCOMPARE(role(0, "audioAddress").toUrl(), QUrl(QStringLiteral("https://cdn.example/s/Rain+On+Roof.mp3")));
        QCOMPARE(role(0, "canPlay").toBool(), true);
        // A name that makes no address keeps its row, with no addresses and nothing to play.
        QCOMPARE(role(1, "nameSound").toString(), QStringLiteral("../secrets"));
        QVERIFY(role(1, "coverAddress").toUrl().isEmpty());
        QVERIFY(role(1, "audioAddress").toUrl().isEmpty());
        QCOMPARE(role(1, "canPlay").toBool(), false);
        // get() returns a row as a map keyed by role name and has to agree with data().
        QCOMPARE(model->get(0).value(QStringLiteral("audioAddress")).toUrl(), role(0, "audioAddress").toUrl());
        // The two rows are 0 and 1, so 2 is just past the end and gives an empty map.
        QVERIFY(model->get(2).isEmpty());
    }

    void failedOrEmptyReadsLeaveTheListEmpty_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<int>("lines");
        QTest::newRow("failure prints its description") << true << 1;
        QTest::newRow("empty collection prints nothing") << false << 0;
    }
    // fetchFinished has to come in both cases, or whoever waits for it would hang after a failed
    // read. Only the console tells a failure from an empty catalogue.
    void failedOrEmptyReadsLeaveTheListEmpty()
    {
        QFETCH(bool, fails);
        QFETCH(int, lines);
        FakeDocumentDatabase database(fails ? CollectionReadResult::failure(QStringLiteral(
                                                  "The catalogue could not be loaded: the connection was refused."))
                                            : CollectionReadResult{});
        MemoryConsole console;
        ViewModel vm(&database, &console);
        QSignalSpy finished(&vm, &ViewModel::fetchFinished);
        vm.fetchSounds();
        QVERIFY(finished.wait());
        QCOMPARE(vm.sounds()->rowCount(), 0);
        // The count is checked first because first() must not be called on an empty list; a
        // mismatch ends the test here.
        QCOMPARE(console.lines.size(), lines);
        if (fails)
            QCOMPARE(console.lines.first(),
                     QStringLiteral("The catalogue could not be loaded: the connection was refused."));
    }

    // Only a regular file within the size cap is read; the answer always comes later, from the
    // worker thread, with one description when the file was refused.
    void catalogueFilesAreReadOffTheWindowThreadWithinTheCap_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("regular file") << QStringLiteral("file") << QString();
        QTest::newRow("built-in catalogue") << QStringLiteral("qrc") << QString();
        // The file written for this row is 5013 bytes: 11 before the padding, 5000 spaces and 2
        // after. It is valid JSON, so only its size can get it refused.
        QTest::newRow("over the cap") << QStringLiteral("large") << QStringLiteral("larger than 4096 bytes");
        // This device never reaches an end, so reading it until the data stops would not finish.
        QTest::newRow("device") << QStringLiteral("/dev/zero") << QStringLiteral("not a regular file");
        // A plain blocking open for reading would wait here for a writer that never comes, so the
        // kind of file has to be settled without one.
        QTest::newRow("pipe with no writer") << QStringLiteral("fifo") << QStringLiteral("not a regular file");
        QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("not a regular file");
        QTest::newRow("missing") << QStringLiteral("missing") << QStringLiteral("could not be read");
    }
    void catalogueFilesAreReadOffTheWindowThreadWithinTheCap()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        QTemporaryDir dir;
        // The kind doubles as the file name inside the temporary folder, except that an absolute
        // path such as /dev/zero is taken as it is. "missing" has no branch below, so nothing is
        // created for it.
        QUrl address = QUrl::fromLocalFile(kind.startsWith(QLatin1Char('/')) ? kind : dir.filePath(kind));
        const auto write = [&](const QByteArray &bytes) {
            QFile file(dir.filePath(kind));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        if (kind == QLatin1String("file"))
            write(R"({"Sounds":[{"id":"s1","Name":"Campfire"}]})");
        else if (kind == QLatin1String("large"))
            write("{\"Sounds\":[" + QByteArray(5000, ' ') + "]}");
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(kind)).constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkdir(kind));
        else if (kind == QLatin1String("qrc"))
            address = QUrl(QStringLiteral("qrc:/catalogue/sounds.json"));

        // The cap is 4096 bytes for the files made here and 4096 * 1024, or 4 MiB, for the
        // built-in catalogue, whose size this test does not control.
        JsonFileDatabase database(address, 4096 * (kind == QLatin1String("qrc") ? 1024 : 1));
        std::optional<CollectionReadResult> result;
        database.readCollection(QStringLiteral("Sounds"), [&](CollectionReadResult r) { result = std::move(r); });
        QVERIFY(!result); // never answered on the spot
        // Runs the event loop until the answer is delivered, for at most ten seconds, so a read
        // stuck on the pipe or the device fails the test instead of hanging it.
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 10000);
        // An empty error column means the read has to succeed, so exactly one of the two sides
        // below applies.
        QCOMPARE(result->error.has_value(), !error.isEmpty());
        if (result->error)
            QVERIFY2(result->error->contains(error), qPrintable(*result->error));
        else
            QVERIFY(!soundsFromDocuments(result->documents).sounds.isEmpty());
    }

    void answerOfADestroyedFileDatabaseIsDropped()
    {
        // Declared outside the inner block because the callback refers to it and must still find
        // it if it runs after the database is gone.
        bool called = false;
        {
            JsonFileDatabase database(QUrl(QStringLiteral("qrc:/catalogue/sounds.json")));
            database.readCollection(QStringLiteral("Sounds"), [&](CollectionReadResult) { called = true; });
        }
        // The order matters: first let the worker finish, then deliver whatever it posted to this
        // thread. Checked any earlier, the flag could be false merely because the answer was still
        // on its way.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QVERIFY(!called);
    }
};

// Creates a QCoreApplication, which supplies the event loop these tests wait on, without needing a
// display.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
