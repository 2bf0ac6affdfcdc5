// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Mixes shared as a link or a file: what is written reads back the same; what comes from outside
// (too large, damaged, newer, hostile names, thousands of layers or mixes) is refused with a
// reason or cut to the whole mixes; and the flow that shows, saves, renames and exports them.
#include "SettingsDoubles.h"
#include "app/AppConfig.h"
#include "platform/KeyValueStore.h"
#include "playback/SavedMixes.h"
#include "sharing/MixSharing.h"
#include "sharing/SharedMix.h"

#include <QCommandLineParser>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using SharedMix::Problem;
// Lets Problem be the type of a test column, which is carried in a QVariant. The macro specialises
// a Qt template and so has to stand outside any namespace.
Q_DECLARE_METATYPE(SharedMix::Problem)

namespace {
Mix rainAndFire(const QString &name = QStringLiteral("Evening"))
{
    return Mix{name,
               {MixLayer{QStringLiteral("s1"), QStringLiteral("Rain"), 0.8},
                MixLayer{QStringLiteral("s2"), QStringLiteral("Fire"), 0.25}}};
}

// Builds a link by hand and not through SharedMix::linkFor(), so that broken JSON and odd versions
// can be put into it. The text is URL-safe Base64 without the closing "=": "{}" becomes "e30" and
// not "e30=".
QByteArray linkOf(const QByteArray &json, const QByteArray &version = "1")
{
    return "sonavia:mix?v=" + version +
           "&d=" + json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// The version is a QJsonValue so that the rows can pass a number, a negative one or a text.
// QJsonObject keeps its keys sorted, so "format" is written first.
QByteArray fileOf(const QJsonArray &mixes, const QJsonValue &version = 1)
{
    return QJsonDocument(QJsonObject{{"format", "sonavia-mix"}, {"version", version}, {"mixes", mixes}}).toJson();
}

// The ids run s1, s2, s3 and so on. Layers therefore do not repeat a sound, and a refused mix is
// refused for the property its row is about.
QJsonObject mixJson(const QString &name, int layers = 1, double volume = 0.5)
{
    QJsonArray list;
    for (int i = 0; i < layers; ++i)
        list.append(QJsonObject{{"id", QStringLiteral("s%1").arg(i + 1)}, {"name", "Rain"}, {"volume", volume}});
    return {{"name", name}, {"layers", list}};
}
} // namespace

// Qt Test runs the slots in the order they are declared. The first ones call SharedMix directly,
// the later ones go through MixSharing with a real store, and the last checks the command line
// that brings a link or a file in.
class SharedMixTest : public QObject {
    Q_OBJECT
private slots:
    // A new preferences path for each test and data row, so a name saved by one is not already
    // taken in the next.
    void init() { m_path = m_dir.filePath(QStringLiteral("p%1.ini").arg(++m_run)); }

    void aLinkAndAFileReadBackTheMixes()
    {
        const QString link = SharedMix::linkFor(rainAndFire());
        // linkOf() writes the same beginning by hand, so a change of the link's form has to be
        // made in both places.
        QVERIFY(link.startsWith(QStringLiteral("sonavia:mix?v=1&d=")));
        QVERIFY(link.size() < 300);
        // The same read() takes links and files: it is handed bytes and finds out for itself which
        // of the two they are.
        SharedMix::Reading reading = SharedMix::read(link.toUtf8());
        QCOMPARE(reading.problem, Problem::None);
        QCOMPARE(reading.mixes, QList<Mix>{rainAndFire()});
        // A chat may hand it over with white space around.
        QCOMPARE(SharedMix::read(" \n" + link.toUtf8() + "\n").mixes, QList<Mix>{rainAndFire()});

        const QList<Mix> all{rainAndFire(), rainAndFire(QStringLiteral("Night"))};
        const QByteArray file = SharedMix::fileFor(all);
        // The MIME magic looks for the format's name near the start.
        QVERIFY(file.left(64).contains("\"sonavia-mix\""));
        reading = SharedMix::read(file);
        QCOMPARE(reading.problem, Problem::None);
        QCOMPARE(reading.mixes, all);
        // Nothing was dropped on the way: the count of left-out mixes is zero for a file the app
        // wrote itself.
        QCOMPARE(reading.leftOut, 0);
    }

    // The columns are the bytes, the reason for a refusal, the number of mixes read and the number
    // left out. A file with some unusable entries is still read with no problem, and the last
    // column counts what it lost.
    void outsideBytesAreBoundedAndChecked_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<int>("mixes");
        QTest::addColumn<int>("leftOut");
        // A link carries one mix as a bare object, while a file holds a list of them under
        // "mixes".
        const QByteArray one = QJsonDocument(mixJson("Evening", 2)).toJson(QJsonDocument::Compact);
        QTest::newRow("nothing") << QByteArray() << Problem::NotOurs << 0 << 0;
        QTest::newRow("plain text") << QByteArray("hello") << Problem::NotOurs << 0 << 0;
        QTest::newRow("another scheme's link") << QByteArray("sonavia:sound?id=1") << Problem::NotOurs << 0 << 0;
        QTest::newRow("link") << linkOf(one) << Problem::None << 1 << 0;
        // The mix inside is the same as in the row above, so the version alone causes the refusal.
        QTest::newRow("link of a newer version") << linkOf(one, "2") << Problem::Newer << 0 << 0;
        // Takes the payload as what follows the last "=". This works because linkOf() leaves out
        // the padding; with a closing "=" the last piece would be empty.
        QTest::newRow("link without version")
            << QByteArray("sonavia:mix?d=" + linkOf(one).split('=').last()) << Problem::Damaged << 0 << 0;
        // Unknown and empty parameters are passed over, and the later v=9 does not override v=1:
        // the first one counts.
        QTest::newRow("link with unknown parameters") << linkOf(one) + "&x=1&&=&v=9" << Problem::None << 1 << 0;
        // Digits alone make a version. "1e9" would be a large number if read as floating point,
        // and would then wrongly be reported as Newer.
        QTest::newRow("link, version not a number") << linkOf(one, "1e9") << Problem::Damaged << 0 << 0;
        // Twenty nines do not fit in 64 bits. The overflow has to be noticed and reported as
        // Damaged, not wrapped round to some other version.
        QTest::newRow("link, huge version") << linkOf(one, "99999999999999999999") << Problem::Damaged << 0 << 0;
        // "!" and "$" are outside the Base64 alphabet. Skipping such characters is not enough: the
        // link has to be refused.
        QTest::newRow("link, not base64") << QByteArray("sonavia:mix?v=1&d=!!$$") << Problem::Damaged << 0 << 0;
        QTest::newRow("link, not JSON") << linkOf("{\"name\":") << Problem::Damaged << 0 << 0;
        QTest::newRow("link, NaN") << linkOf("{\"layers\":[{\"id\":\"s1\",\"volume\":NaN}]}") << Problem::Damaged << 0
                                   << 0;
        // The bytes FF and FE do not occur in UTF-8. The whole link is refused, and they are not
        // replaced by a substitute character in the name.
        QTest::newRow("link, invalid UTF-8")
            << linkOf("{\"name\":\"\xff\xfe\",\"layers\":[{\"id\":\"s1\"}]}") << Problem::Damaged << 0 << 0;
        // The payload alone has the maximum length, so the link is over it by the length of its
        // beginning.
        QTest::newRow("link too long") << QByteArray("sonavia:mix?v=1&d=") + QByteArray(SharedMix::MaxLinkLength, 'A')
                                       << Problem::TooLarge << 0 << 0;
        // The link is well formed, so it is not Damaged: its one mix was understood and left out,
        // which gives a count of 1.
        QTest::newRow("link of seven layers")
            << linkOf(QJsonDocument(mixJson("Crowd", 7)).toJson()) << Problem::NothingUsable << 0 << 1;
        // Six layers are accepted here and seven refused in the row above, which fixes the limit
        // between the two.
        QTest::newRow("file") << fileOf({mixJson("A"), mixJson("B", 6)}) << Problem::None << 2 << 0;
        QTest::newRow("file of a newer version") << fileOf({mixJson("A")}, 2) << Problem::Newer << 0 << 0;
        // A valid JSON number that no integer type can hold, so it must be checked before it is
        // converted.
        QTest::newRow("file, huge version") << fileOf({mixJson("A")}, 1e300) << Problem::Damaged << 0 << 0;
        QTest::newRow("file, negative version") << fileOf({mixJson("A")}, -1) << Problem::Damaged << 0 << 0;
        QTest::newRow("file, version as text") << fileOf({mixJson("A")}, "1") << Problem::Damaged << 0 << 0;
        QTest::newRow("another JSON file")
            << QByteArray("{\"format\":\"other\",\"version\":1,\"mixes\":[]}") << Problem::NotOurs << 0 << 0;
        // The last five bytes include the closing brace. What is left still begins as a file of
        // this app, hence Damaged and not NotOurs.
        QTest::newRow("file cut short") << fileOf({mixJson("A")}).chopped(5) << Problem::Damaged << 0 << 0;
        // C3 begins a two-byte character, but a quotation mark follows in place of the second
        // byte.
        QTest::newRow("file, invalid UTF-8") << QByteArray("{\"format\":\"sonavia-mix\",\"version\":1,\"mixes\":[{"
                                                           "\"name\":\"A\xc3\",\"layers\":[{\"id\":\"s1\"}]}]}")
                                             << Problem::Damaged << 0 << 0;
        // One byte over the limit. The size has to be judged before the white space is trimmed:
        // once trimmed, these bytes would be empty and come out as NotOurs.
        QTest::newRow("megabytes of white space")
            << QByteArray(SharedMix::MaxFileBytes + 1, ' ') << Problem::TooLarge << 0 << 0;
        // Text that begins with a list is not one of our files, so this is NotOurs. The next row
        // begins with an object and fails in the parsing, which makes it Damaged.
        QTest::newRow("deep nesting") << QByteArray(100000, '[') << Problem::NotOurs << 0 << 0;
        QTest::newRow("deep nesting in an object")
            << "{\"mixes\":" + QByteArray(100000, '[') << Problem::Damaged << 0 << 0;
        QTest::newRow("no mixes") << fileOf({}) << Problem::NothingUsable << 0 << 0;
        // A mix with too many layers costs itself alone: "B" behind it is still read, giving one
        // mix and one left out.
        QTest::newRow("thousands of layers")
            << fileOf({mixJson("Crowd", 5000), mixJson("B")}) << Problem::None << 1 << 1;
        // The number, the text, the null and the empty list make the four left out.
        QTest::newRow("entries that are no mix")
            << fileOf({1, "x", QJsonValue(), QJsonArray{}, mixJson("B")}) << Problem::None << 1 << 4;
        // A file's mix needs a name of its own. A link's mix does not:
        // aReceivedMixIsShownThenSaved() opens one without a name.
        QTest::newRow("unnamed mix in a file") << fileOf({mixJson(""), mixJson("B")}) << Problem::None << 1 << 1;
        QTest::newRow("a name given twice") << fileOf({mixJson("B"), mixJson("B", 2)}) << Problem::None << 1 << 1;
        QJsonArray many;
        // The names "0", "1", "2" and so on are all different, so none is dropped as a repeat, and
        // the 500 left out are exactly those beyond the limit.
        for (int i = 0; i < SharedMix::MaxMixes + 500; ++i)
            many.append(mixJson(QString::number(i)));
        QTest::newRow("more mixes than kept") << fileOf(many) << Problem::None << SharedMix::MaxMixes << 500;
    }

    void outsideBytesAreBoundedAndChecked()
    {
        QFETCH(QByteArray, bytes);
        const SharedMix::Reading reading = SharedMix::read(bytes);
        QTEST(reading.problem, "problem");
        // The cast matches the int column: QTEST compares values of the same type, and a list's
        // size is a wider integer.
        QTEST(int(reading.mixes.size()), "mixes");
        QTEST(reading.leftOut, "leftOut");
        // Checks both directions at once: no problem has no sentence, and each refusal in the
        // table has one to show.
        QCOMPARE(SharedMix::problemSentence(reading.problem).isEmpty(), reading.problem == Problem::None);
    }

    // What is read is a mix that can be saved: volumes held to [0, 1], unknown fields ignored,
    // names shown without control or direction characters, ids that no sound can have dropped.
    void whatIsReadIsCleaned()
    {
        // Five layers go in and two come out. The volume 1e308 is cut to 1 and -5 is raised to 0.
        // The second s1 repeats a sound, one id holds a control character, and one is 300
        // characters long; these three are dropped.
        QJsonObject mix{
            {"name", QStringLiteral("Calm\u202Egnp.exe\u0007\t\u2066night\u200B")},
            {"colour", "red"},
            {"layers",
             QJsonArray{QJsonObject{{"id", "s1"}, {"volume", 1e308}, {"extra", QJsonArray{}}},
                        QJsonObject{{"id", "s2"}, {"volume", -5}, {"name", QStringLiteral("Fi\u0000re\u202D")}},
                        QJsonObject{{"id", "s1"}, {"volume", 0.1}}, QJsonObject{{"id", "s\u00013"}},
                        QJsonObject{{"id", QString(300, QLatin1Char('x'))}}}}};
        const SharedMix::Reading reading = SharedMix::read(fileOf({mix}));
        QCOMPARE(reading.problem, Problem::None);
        // value(0) gives an empty mix when nothing was read, so the test fails at a comparison and
        // does not index past the end of the list.
        const Mix read = reading.mixes.value(0);
        // The direction marks and the zero-width space vanish, while the bell and the tab together
        // leave one space between "exe" and "night".
        QCOMPARE(read.name, QStringLiteral("Calmgnp.exe night"));
        // Checked before the layers are indexed: a failed QCOMPARE leaves the test, so the lines
        // below do not reach past the end.
        QCOMPARE(read.layers.size(), 2);
        // The first s1 is the one kept; its repeat would have given 0.1.
        QCOMPARE(read.layers[0].volume, 1.0);
        QCOMPARE(read.layers[1].volume, 0.0);
        QCOMPARE(read.layers[1].name, QStringLiteral("Fire"));
        // A name of nothing but control characters is no name: a file's mix needs one.
        QCOMPARE(SharedMix::read(fileOf({mixJson("\u202E\u0007")})).problem, Problem::NothingUsable);
    }

    // A link opened shows its mix with the sounds this app lacks; saving asks about a taken
    // name and then replaces or keeps both.
    void aReceivedMixIsShownThenSaved()
    {
        KeyValueStore store(m_path);
        SavedMixes saved(&store);
        FakeShareService share;
        // This app has s1 and nothing else, so "Fire", the layer with s2, is the sound it lacks.
        MixSharing sharing(&saved, &share, [](const QString &id) { return id == QLatin1String("s1"); });
        QVERIFY(saved.save(rainAndFire()));

        QVERIFY(sharing.copyLink(QStringLiteral("Evening")));
        // The double records each call as a pair whose second part is the list of shared items;
        // the link is the first of them. With value() an absent call gives empty text and a failed
        // comparison, not a crash.
        const QByteArray link = share.performed.value(0).second.value(0).toString().toUtf8();
        QCOMPARE(SharedMix::read(link).mixes, QList<Mix>{rainAndFire()});

        // Same name as the saved mix but without "Fire", so replacing and keeping both lead to
        // different results.
        Mix other = rainAndFire();
        other.layers.removeLast();
        sharing.open(SharedMix::linkFor(other).toUtf8());
        // "Evening" is already saved, so one received name is taken and the choice between
        // replacing and keeping both matters.
        QCOMPARE(sharing.takenCount(), 1);
        QVariantMap shown = sharing.received().value(0).toMap();
        QCOMPARE(shown.value("sounds").toString(), QStringLiteral("Rain"));
        QCOMPARE(shown.value("missing").toString(), QString()); // not known before the catalogue is in
        sharing.setCatalogueLoaded();
        sharing.open(SharedMix::linkFor(rainAndFire()).toUtf8());
        QCOMPARE(sharing.received().value(0).toMap().value("missing").toString(), QStringLiteral("Fire"));

        // The return value is the number of mixes saved. With KeepBoth the newcomer gets a number
        // after its name and the saved mix stays as it was.
        QCOMPARE(sharing.saveReceived(MixSharing::KeepBoth), 1);
        QCOMPARE(saved.names(), (QStringList{QStringLiteral("Evening"), QStringLiteral("Evening (2)")}));
        QVERIFY(sharing.received().isEmpty());
        // Saving emptied the received list, so the link has to be opened again before it can be
        // saved in the other way.
        sharing.open(SharedMix::linkFor(other).toUtf8());
        QCOMPARE(sharing.saveReceived(MixSharing::Replace), 1);
        // "Evening" now has the single layer of the received mix: Replace overwrote the one saved
        // at the start.
        QCOMPARE(*saved.mix(QStringLiteral("Evening")), other);

        // A link without a name is given one; a refusal leaves nothing to save and says why.
        sharing.open(linkOf(QJsonDocument(mixJson("")).toJson()));
        QCOMPARE(sharing.received().value(0).toMap().value("name").toString(), QStringLiteral("Shared mix"));
        // The payload "e30" is just "{}", which has no layers. The answer is still Newer, so the
        // version is judged before the content.
        sharing.open("sonavia:mix?v=7&d=e30");
        // The unnamed mix opened before was still waiting to be saved. A refused link must clear
        // it, or saving would store a mix the user is no longer being shown.
        QVERIFY(sharing.received().isEmpty());
        QCOMPARE(sharing.note(), SharedMix::problemSentence(Problem::Newer));
    }

    // Export all writes one file (whole, or nothing) that Import reads back.
    void exportAllThenImport()
    {
        KeyValueStore store(m_path);
        SavedMixes saved(&store);
        FakeShareService share;
        MixSharing sharing(&saved, &share, [](const QString &) { return true; });
        QVERIFY(saved.save(rainAndFire()));
        QVERIFY(saved.save(rainAndFire(QStringLiteral("Night"))));
        const QUrl file = QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("all.sonaviamix")));
        QVERIFY(sharing.exportAll(file));
        // The folder does not exist, so the export has to report failure and leave a status the
        // screen can show.
        QVERIFY(!sharing.exportAll(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("no/such/folder/x")))));
        QCOMPARE(sharing.status(), QStringLiteral("The file could not be written."));

        // A second store on its own path plays the part of another installation, so the two mixes
        // can reach it through the exported file alone.
        KeyValueStore otherStore(m_path + QStringLiteral(".other"));
        SavedMixes other(&otherStore);
        MixSharing importer(&other, &share, [](const QString &) { return true; });
        importer.importFile(file);
        QCOMPARE(importer.received().size(), 2);
        // Nothing is saved here yet, so Replace has no name to overwrite and both mixes are simply
        // added.
        QCOMPARE(importer.saveReceived(MixSharing::Replace), 2);
        // Names, sounds, volumes and order must all have come through the file unchanged.
        QCOMPARE(other.mixes(), saved.mixes());

        // A folder or a file too large is refused before anything is read.
        importer.importFile(QUrl::fromLocalFile(m_dir.path()));
        QCOMPARE(importer.note(), QStringLiteral("The file could not be read."));
        QFile big(m_dir.filePath(QStringLiteral("big")));
        // resize() gives the file its length without filling it with data. One byte over the limit
        // is enough, and the && keeps resize() from being tried on a file that did not open.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(SharedMix::MaxFileBytes + 1));
        big.close();
        importer.importFile(QUrl::fromLocalFile(big.fileName()));
        QCOMPARE(importer.note(), SharedMix::problemSentence(Problem::TooLarge));
    }

    // What a launcher hands over (Exec=sonavia %u): a link as it is, a file as a path or a file:
    // address, made absolute for a running app with another working folder.
    void theCommandLineOpensALinkOrAFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("accepted");
        // Worked out from the test's own working folder, because that is what a relative path on
        // the command line refers to.
        const QString here = QDir::current().absoluteFilePath(QStringLiteral("a.sonaviamix"));
        const QString none;
        QTest::newRow("link") << QStringList{"sonavia:mix?v=1&d=e30"} << QStringLiteral("sonavia:mix?v=1&d=e30") << none
                              << true;
        QTest::newRow("relative path") << QStringList{"a.sonaviamix"} << none << here << true;
        // The address is decoded on the way: "%20" becomes a space in the path.
        QTest::newRow("file address") << QStringList{"file:///tmp/b%20c.sonaviamix"} << none
                                      << QStringLiteral("/tmp/b c.sonaviamix") << true;
        // One link or file at a time: two are refused, and both fields stay empty.
        QTest::newRow("two") << QStringList{"a", "b"} << none << none << false;
        // With --add the argument names a sound to add, so it is accepted but must not end up as
        // the shared file.
        QTest::newRow("with --add: sounds") << QStringList{"--add", "a.wav"} << none << none << true;
    }

    void theCommandLineOpensALinkOrAFile()
    {
        QFETCH(QStringList, arguments);
        QCommandLineParser parser;
        AppConfig::addOptions(parser);
        // The parser takes the first entry as the program's name, hence "sonavia" in front.
        // process() ends the whole program on an option it does not know, so a row with such an
        // option would stop the test run and not just fail.
        parser.process(QStringList{"sonavia"} + arguments);
        AppConfig config;
        QString error;
        // On a refusal the reason goes into error; the row then still checks that no link or file
        // was taken over.
        QTEST(AppConfig::fromCommandLine(parser, config, error), "accepted");
        QTEST(config.sharedLink, "link");
        QTEST(config.sharedFile, "file");
    }

private:
    // One folder for the whole run, removed with its contents when the test object is destroyed.
    // The export test puts its files here too.
    QTemporaryDir m_dir;
    QString m_path;
    int m_run = 0;
};

QTEST_GUILESS_MAIN(SharedMixTest)
#include "tst_sharedmix.moc"
