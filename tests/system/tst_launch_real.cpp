// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    QStringList lines; // standard output: the app's console lines
    QByteArray errors;
};

// Runs the real app offscreen until it has grabbed its window, shortly after start.
Run runApp(const QString &settingsFile, const QStringList &extra = {})
{
    QTemporaryDir shots;
    QProcess app;
    app.setProgram(QStringLiteral(SONAVIA_BINARY));
    app.setArguments(QStringList{"-platform", "offscreen", "--settings", settingsFile, "--screenshot",
                                 shots.filePath(QStringLiteral("shot.png")), "--screenshot-after", "800"} + extra);
    app.start();
    Run run;
    if (!app.waitForFinished(30000)) {
        app.kill();
        app.waitForFinished();
        return run;
    }
    run.exitCode = app.exitCode();
    run.lines = QString::fromUtf8(app.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.errors = app.readAllStandardError();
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
        const Run run = runApp(dir.filePath(QStringLiteral("prefs.ini")),
                               {"--catalogue", "firestore+http://127.0.0.1:1/v1/documents", "--api-key", "SECRET-KEY-42"});
        QCOMPARE(run.exitCode, 0);
        const QStringList refused = run.lines.filter(QStringLiteral("refused"));
        QCOMPARE(refused.size(), 1);
        QVERIFY(refused.first().startsWith(QLatin1String("The catalogue could not be loaded")));
        QVERIFY(!run.lines.join(QLatin1Char('\n')).contains(QLatin1String("SECRET-KEY-42")));
        QVERIFY(!run.errors.contains("SECRET-KEY-42"));
    }

    void helpListsTheOptions()
    {
        QProcess app;
        app.start(QStringLiteral(SONAVIA_BINARY), {"--help"});
        QVERIFY(app.waitForFinished(10000));
        const QByteArray help = app.readAllStandardOutput();
        for (const char *option : {"--catalogue", "--sound-base", "--settings", "--screenshot", "--screenshot-after"})
            QVERIFY2(help.contains(option), option);
    }
};

QTEST_GUILESS_MAIN(TestLaunchReal)
#include "tst_launch_real.moc"
