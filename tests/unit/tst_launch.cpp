// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AppConfig.h"
#include "app/LaunchStep.h"
#include "platform/Console.h"
#include "platform/CouchDbDatabase.h"
#include "platform/KeyValueStore.h"
#include "platform/StoreReview.h"
#include "settings/ReviewPrompt.h"

#include <QCommandLineParser>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Grants or refuses a review request according to hasWindow and counts only the granted ones, so
// requests can be compared with the number of "done" outcomes a test expects.
class FakeStoreReview final : public StoreReview {
public:
    bool hasWindow = true;
    int requests = 0;
    bool requestReview() override
    {
        if (!hasWindow)
            return false;
        ++requests;
        return true;
    }
};

} // namespace

// Each launch or review test keeps its state in an ini file in its own temporary directory and
// collects printed lines in a MemoryConsole, so both what is remembered and what is printed can be
// compared exactly. The settings tests go through AppConfig's real option parsing.
class TestLaunch : public QObject {
    Q_OBJECT
private slots:
    void launchCountsFromTwoAndThenRunsTheReviewPrompt()
    {
        // Declared before the store, so it is destroyed after it: the directory must outlast the
        // file the store works on.
        QTemporaryDir dir;
        KeyValueStore store(dir.filePath(QStringLiteral("p.ini")));
        MemoryConsole console;
        FakeStoreReview review;
        ReviewPrompt prompt(&store, &console, &review, QStringLiteral("1.0 build: 1"));
        LaunchStep launch(&store, &console, &prompt);
        launch.run();
        launch.run();
        // Two counters show here: the launch count, which prints 2 and then 3, and the prompt's
        // run count, which prints 1 and then 2. Neither run reaches a third appearance, so no
        // review line follows the version.
        QCOMPARE(console.lines, (QStringList{"2", "Run Count: 1", "Version: 1.0 build: 1", "3", "Run Count: 2",
                                             "Version: 1.0 build: 1"}));
        // The stored value is the number last printed. The fallback of 0 makes a missing key fail
        // the comparison.
        QCOMPARE(store.integer(QStringLiteral("CountS"), 0), 3);
    }

    void textCountReadsAsAbsent()
    {
        QTemporaryDir dir;
        KeyValueStore store(dir.filePath(QStringLiteral("p.ini")));
        store.setString(QStringLiteral("CountS"), QStringLiteral("many"));
        MemoryConsole console;
        FakeStoreReview review;
        ReviewPrompt prompt(&store, &console, &review, QStringLiteral("1.0 build: 1"));
        LaunchStep(&store, &console, &prompt).run();
        // Only the first line matters: "many" is no number, so the count starts at 2 as it does on
        // an empty store.
        QCOMPARE(console.lines.first(), QStringLiteral("2"));
    }

    // Each row: the version label of each appearance, and what the console shows after the
    // "Run Count"/"Version" lines of that appearance ("-" for nothing).
    void reviewPrompt_data()
    {
        // labels and outcomes run in parallel and need the same length, since the test reads
        // outcomes at each index of labels.
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("outcomes");
        QTest::addColumn<bool>("hasWindow");
        QTest::newRow("third appearance asks, then never again for the version")
            << QStringList{"1.0 build: 1", "1.0 build: 1", "1.0 build: 1", "1.0 build: 1", "1.0 build: 1"}
            << QStringList{"-", "-", "done", "-", "-"} << true;
        // Only the build number differs. The request at the third appearance sets the run count
        // back to 0, so the next three count 1, 2, 3 and the sixth asks again.
        QTest::newRow("a new build counts again from zero")
            << QStringList{"1.0 build: 1", "1.0 build: 1", "1.0 build: 1",
                           "1.0 build: 2", "1.0 build: 2", "1.0 build: 2"}
            << QStringList{"-", "-", "done", "-", "-", "done"} << true;
        // A refused request must leave the run count alone: were it set back to 0, the fourth
        // appearance would count as 1 and print nothing.
        QTest::newRow("no window: asks again at every later appearance")
            << QStringList{"1.0 build: 1", "1.0 build: 1", "1.0 build: 1", "1.0 build: 1"}
            << QStringList{"-", "-", "UNABLE TO GET CURRENT SCENE", "UNABLE TO GET CURRENT SCENE"} << false;
    }
    void reviewPrompt()
    {
        QFETCH(QStringList, labels);
        QFETCH(QStringList, outcomes);
        QFETCH(bool, hasWindow);
        QTemporaryDir dir;
        // The store and the fake outlive the loop while console and prompt are made anew for each
        // appearance, so the prompt can carry its count and version over only through the store,
        // as between two runs of the program.
        KeyValueStore store(dir.filePath(QStringLiteral("p.ini")));
        FakeStoreReview review;
        review.hasWindow = hasWindow;
        int expectedRequests = 0;
        for (int i = 0; i < labels.size(); ++i) {
            MemoryConsole console;
            ReviewPrompt(&store, &console, &review, labels[i]).requestReviewIfNeeded();
            QCOMPARE(console.lines.at(1), QStringLiteral("Version: ") + labels[i]);
            // Compares everything after the first two lines, so an unexpected extra line fails
            // too; "-" stands for an empty list.
            QCOMPARE(console.lines.mid(2),
                     outcomes[i] == QLatin1String("-") ? QStringList{} : QStringList{outcomes[i]});
            if (outcomes[i] == QLatin1String("done")) {
                ++expectedRequests;
                QCOMPARE(store.string(QStringLiteral("version"), {}), labels[i]);
                // The key has to keep this exact spelling, double t included. The fallback of -1
                // tells a count that was reset to 0 from one that was never stored.
                QCOMPARE(store.integer(QStringLiteral("runsSinceLastRequestt"), -1), 0);
            }
        }
        QCOMPARE(review.requests, expectedRequests);
    }

    void reviewAddressAsksForAWrittenReview()
    {
        AppConfig config;
        config.storePage = QUrl(QStringLiteral("https://apps.example/app/sonavia"));
        QCOMPARE(config.reviewPage().toString(),
                 QStringLiteral("https://apps.example/app/sonavia?action=write-review"));
    }

    void commandLineOverridesTheShippedSettings()
    {
        QCommandLineParser parser;
        AppConfig::addOptions(parser);
        // The first entry is the program name and is not parsed as an option. process() ends the
        // whole program on an unknown option, so an option missing from addOptions stops the run
        // here rather than failing a comparison.
        parser.process(QStringList{"sonavia", "--catalogue", "couchdb+http://127.0.0.1:1/sounds", "--sound-base",
                                   "http://127.0.0.1:2/s", "--api-key", "secret"});
        AppConfig config;
        QString error;
        QVERIFY(AppConfig::fromCommandLine(parser, config, error));
        QCOMPARE(config.catalogue.address, QUrl(QStringLiteral("couchdb+http://127.0.0.1:1/sounds")));
        // The slash is added on reading. By the URL rules a relative name resolved against ".../s"
        // would replace the "s", while against ".../s/" it lands below it.
        QCOMPARE(config.soundBase, QUrl(QStringLiteral("http://127.0.0.1:2/s/")));
        QCOMPARE(config.catalogue.apiKey, QStringLiteral("secret"));
        // No option names the database; it comes from the path of the catalogue address, "/sounds"
        // giving "sounds".
        QCOMPARE(config.catalogue.couchDatabase, QStringLiteral("sounds"));
        QVERIFY(!config.supportMail.isEmpty());
    }

    void configFileIsCheckedLikeTheCommandLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("environmentKey");
        // Empty when the file must be accepted, otherwise a part of the expected message. In
        // rejected rows the two columns after it are only fillers, as the test returns before
        // comparing them.
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("apiKey");
        QTest::addColumn<QUrl>("soundBase");
        const QUrl shippedBase(QStringLiteral("qrc:/sounds/"));
        QTest::newRow("sound base gets its slash")
            << QByteArray("[sounds]\nbase_url=https://cdn.example/s\n") << QByteArray() << QString() << QString()
            << QUrl(QStringLiteral("https://cdn.example/s/"));
        QTest::newRow("database leaving its path")
            << QByteArray("[catalogue]\ncouchdb_database=../../_config?x=1#frag\n") << QByteArray()
            << QStringLiteral("database name") << QString() << shippedBase;
        QTest::newRow("upper-case database") << QByteArray("[catalogue]\ncouchdb_database=Sounds\n") << QByteArray()
                                             << QStringLiteral("database name") << QString() << shippedBase;
        QTest::newRow("key from the file") << QByteArray("[catalogue]\napi_key=file-key\n") << QByteArray() << QString()
                                           << QStringLiteral("file-key") << shippedBase;
        QTest::newRow("key from the environment over the file")
            << QByteArray("[catalogue]\napi_key=file-key\n") << QByteArray("env-key") << QString()
            << QStringLiteral("env-key") << shippedBase;
    }
    void configFileIsCheckedLikeTheCommandLine()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, environmentKey);
        QFETCH(QString, error);
        QFETCH(QString, apiKey);
        QFETCH(QUrl, soundBase);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sonavia.conf"));
        QFile config(path);
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(file);
        // Closing writes out what QFile still buffers, so the settings are on disk before
        // fromCommandLine reads them.
        config.close();
        // The variable belongs to the whole process, so one inherited from the shell would
        // otherwise override the key in the file.
        if (environmentKey.isEmpty())
            qunsetenv(AppConfig::ApiKeyVariable);
        else
            qputenv(AppConfig::ApiKeyVariable, environmentKey);
        QCommandLineParser parser;
        AppConfig::addOptions(parser);
        parser.process(QStringList{"sonavia", "--config", path});
        AppConfig result;
        QString message;
        const bool ok = AppConfig::fromCommandLine(parser, result, message);
        // Cleared before the first comparison, because a failing QCOMPARE returns at once and
        // would leave the key set for later tests.
        qunsetenv(AppConfig::ApiKeyVariable);
        QCOMPARE(ok, error.isEmpty());
        // Every string contains the empty one, so accepted rows pass here whatever the message.
        QVERIFY2(message.contains(error), qPrintable(message));
        if (!ok)
            return;
        QCOMPARE(result.catalogue.apiKey, apiKey);
        QCOMPARE(result.soundBase, soundBase);
    }

    void databaseNamesFollowCouchDbsRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << QStringLiteral("sounds") << true;
        // The signs and digits are allowed only after a leading lower-case letter; compare the row
        // with a leading digit.
        QTest::newRow("every allowed sign") << QStringLiteral("a0_$()+-/b") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("leading digit") << QStringLiteral("1sounds") << false;
        QTest::newRow("dot segments") << QStringLiteral("../_config") << false;
        QTest::newRow("query") << QStringLiteral("s?x=1") << false;
        QTest::newRow("fragment") << QStringLiteral("s#f") << false;
        QTest::newRow("percent") << QStringLiteral("s%2e") << false;
        // One letter and 237 more make 238 characters, the longest name accepted; the next row has
        // 239 and is refused.
        QTest::newRow("longest") << QStringLiteral("a") + QString(237, QLatin1Char('b')) << true;
        QTest::newRow("too long") << QStringLiteral("a") + QString(238, QLatin1Char('b')) << false;
    }
    void databaseNamesFollowCouchDbsRule()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(CouchDbDatabase::isValidDatabaseName(name), valid);
    }
};

QTEST_GUILESS_MAIN(TestLaunch)
#include "tst_launch.moc"
