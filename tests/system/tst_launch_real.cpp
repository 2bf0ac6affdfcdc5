// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppProcess.h"
#include "HostileCatalogueServer.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

#include <sys/stat.h>

namespace {

struct Run {
    int exitCode = -1;
    QStringList lines; // standard output: the app's console lines
    QByteArray errors;
    bool screenshotTaken = false; // the window drew and was grabbed
    // Kept while the test holds the run: if the test fails, the app's whole console is printed.
    std::shared_ptr<AppProcess> app = std::make_shared<AppProcess>();
};

// Runs the real app offscreen until it has grabbed its window, shortly after start.
Run runApp(const QString &settingsFile, const QStringList &extra = {})
{
    QTemporaryDir shots;
    Run run;
    AppProcess &app = *run.app;
    app.setProgram(QStringLiteral(SONAVIA_BINARY));
    app.setArguments(QStringList{"-platform", "offscreen", "--settings", settingsFile, "--screenshot",
                                 shots.filePath(QStringLiteral("shot.png")), "--screenshot-after", "800"} +
                     extra);
    app.start();
    // Waits with the event loop running, so servers of this test process keep answering.
    if (!QTest::qWaitFor([&] { return app.state() == QProcess::NotRunning; }, 30000)) {
        app.kill();
        app.waitForFinished();
        return run;
    }
    run.exitCode = app.exitCode();
    run.screenshotTaken = QFile::exists(shots.filePath(QStringLiteral("shot.png")));
    run.lines = QString::fromUtf8(app.output()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.errors = app.errors();
    return run;
}

// The launch step's lines, from the launch count on; lines of other parts before it (a missing
// session bus, say) are left out.
QStringList launchLines(const Run &run)
{
    const qsizetype runCount = run.lines.indexOf(QRegularExpression(QStringLiteral("Run Count: \\d+")));
    return runCount < 1 ? QStringList{} : run.lines.mid(runCount - 1);
}

} // namespace

class TestLaunchReal : public QObject {
    Q_OBJECT
private slots:
    // Told to quit with its first frame, the app ends before the launch's own work (the quit
    // overtakes it), yet the launch is counted and the window's place kept, as on any exit.
    void aQuitAtTheFirstFrameKeepsTheCountAndThePlace()
    {
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("prefs.ini"));
        for (const QString &count : {QStringLiteral("2"), QStringLiteral("3")}) {
            AppProcess app;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("SONAVIA_QUIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));
            app.setProcessEnvironment(environment);
            app.start(QStringLiteral(SONAVIA_BINARY), {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                                       QStringLiteral("--settings"), settings});
            QVERIFY(app.waitForFinished(30000));
            QCOMPARE(app.exitCode(), 0);
            QVERIFY(app.errors().contains("first frame at"));
            const QStringList lines = QString::fromUtf8(app.output()).split(QLatin1Char('\n'));
            QVERIFY2(lines.contains(count), qPrintable(lines.join(QLatin1Char('|'))));
            QFile file(settings);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray stored = file.readAll();
            QVERIFY2(stored.contains("CountS=" + count.toLatin1()), stored.constData());
            QVERIFY2(stored.contains("WindowGeometry="), stored.constData());
        }
    }

    void launchesCountAndTheThirdAsksForAReview()
    {
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("prefs.ini"));
        const Run first = runApp(settings);
        QCOMPARE(first.exitCode, 0);
        const QStringList firstLines = launchLines(first);
        QCOMPARE(firstLines.mid(0, 2), (QStringList{"2", "Run Count: 1"}));
        QVERIFY(firstLines.value(2).startsWith(QLatin1String("Version: ")));
        QVERIFY(firstLines.value(2).contains(QLatin1String(" build: ")));
        QVERIFY(!first.lines.contains(QLatin1String("done")));

        const Run second = runApp(settings);
        QCOMPARE(launchLines(second).mid(0, 2), (QStringList{"3", "Run Count: 2"}));
        QVERIFY(!second.lines.contains(QLatin1String("done")));

        const Run third = runApp(settings);
        QCOMPARE(launchLines(third).mid(0, 2), (QStringList{"4", "Run Count: 3"}));
        QCOMPARE(launchLines(third).value(3), QStringLiteral("done"));

        const Run fourth = runApp(settings);
        QCOMPARE(launchLines(fourth).mid(0, 2), (QStringList{"5", "Run Count: 1"}));
        QVERIFY(!fourth.lines.contains(QLatin1String("done")));
    }

    void damagedSettingsReadAsDefaults_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("count as text") << QByteArray("[General]\nCountS=lots\n");
        QTest::newRow("unparsable file") << QByteArray("[General\n\x01\x02\xff=\n[[[", 18);
    }
    void damagedSettingsReadAsDefaults()
    {
        QFETCH(QByteArray, contents);
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("prefs.ini"));
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        const Run run = runApp(settings);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(launchLines(run).value(0), QStringLiteral("2"));
        QCOMPARE(launchLines(runApp(settings)).value(0), QStringLiteral("3"));
    }

    void unreachableCatalogueIsOneLineAndTheAppRunsOn()
    {
        QTemporaryDir dir;
        const Run run =
            runApp(dir.filePath(QStringLiteral("prefs.ini")),
                   {"--catalogue", "firestore+http://127.0.0.1:1/v1/documents", "--api-key", "SECRET-KEY-42"});
        QCOMPARE(run.exitCode, 0);
        const QStringList refused = run.lines.filter(QStringLiteral("refused"));
        QCOMPARE(refused.size(), 1);
        QVERIFY(refused.first().startsWith(QLatin1String("The catalogue could not be loaded")));
        QVERIFY(!run.lines.join(QLatin1Char('\n')).contains(QLatin1String("SECRET-KEY-42")));
        QVERIFY(!run.errors.contains("SECRET-KEY-42"));
    }

    // Catalogues that would once freeze the window or fill memory: each costs one console line
    // while the window keeps drawing (it is grabbed on time, and the app quits normally).
    void hostileCataloguesLeaveTheWindowDrawing_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("expected");
        QTest::newRow("endless device") << QStringLiteral("file:///dev/zero") << QStringLiteral("not a regular file");
        QTest::newRow("pipe with no writer") << QStringLiteral("fifo") << QStringLiteral("not a regular file");
        QTest::newRow("server sending one byte at a time") << QStringLiteral("trickle") << QStringLiteral("timed out");
    }
    void hostileCataloguesLeaveTheWindowDrawing()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        HostileCatalogueServer server([](QTcpSocket *socket, int) {
            HostileCatalogueServer::trickle(
                socket, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n", 100);
        });
        if (catalogue == QLatin1String("fifo")) {
            const QString fifo = dir.filePath(QStringLiteral("catalogue.json"));
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            catalogue = QUrl::fromLocalFile(fifo).toString();
        } else if (catalogue == QLatin1String("trickle")) {
            catalogue = QStringLiteral("couchdb+") + server.origin();
        }
        // A short request time, so the trickle is cut before the window is grabbed.
        const QString config = dir.filePath(QStringLiteral("sonavia.conf"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[catalogue]\ntimeout_ms=1000\n");
        file.close();
        const Run run = runApp(dir.filePath(QStringLiteral("prefs.ini")),
                               {"--config", config, "--catalogue", catalogue, "--screenshot-after", "2500"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.screenshotTaken);
        const QStringList catalogueLines = run.lines.filter(QStringLiteral("catalogue"));
        QCOMPARE(catalogueLines.size(), 1);
        QVERIFY2(catalogueLines.first().contains(expected), qPrintable(catalogueLines.first()));
    }

    void helpListsTheOptions()
    {
        AppProcess app;
        app.start(QStringLiteral(SONAVIA_BINARY), {"--help"});
        QVERIFY(app.waitForFinished(10000));
        const QByteArray help = app.output();
        for (const char *option : {"--catalogue", "--sound-base", "--settings", "--screenshot", "--screenshot-after"})
            QVERIFY2(help.contains(option), option);
        // The key belongs in a file or the environment, where ps does not show it.
        QVERIFY(help.contains("SONAVIA_API_KEY"));
    }
};

QTEST_GUILESS_MAIN(TestLaunchReal)
#include "tst_launch_real.moc"
