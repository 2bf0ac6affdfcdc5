// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppProcess.h"

#include "app/SingleInstance.h"

#include <QDBusConnection>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The real app with its own preferences file, telling on standard error when it raises its window.
void startApp(AppProcess &app, const QString &settingsFile)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("sonavia.ui.info=true"));
    app.setProcessEnvironment(env);
    app.setProgram(QStringLiteral(SONAVIA_BINARY));
    app.setArguments(
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--settings"), settingsFile});
    app.start();
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("needs a session bus (run through scripts/test)");
    }

    void namesFollowThePreferencesFile()
    {
        QCOMPARE(SingleInstance::serviceNameFor(QString()), QStringLiteral("org.sonavia.Sonavia"));
        const QString a = SingleInstance::serviceNameFor(QStringLiteral("/tmp/a/prefs.ini"));
        QCOMPARE(a, SingleInstance::serviceNameFor(QStringLiteral("/tmp/a/../a/prefs.ini")));
        QVERIFY(a != SingleInstance::serviceNameFor(QStringLiteral("/tmp/b/prefs.ini")));
        // Every element of a bus name starts with a letter or "_" and holds only [A-Za-z0-9_].
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)+$"))
                    .match(a)
                    .hasMatch());
    }

    void aSecondLaunchRaisesTheFirstAndEnds()
    {
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("prefs.ini"));
        AppProcess first;
        startApp(first, settings);
        QVERIFY(first.waitForText(QProcess::StandardOutput, "Run Count: ", 20000));

        AppProcess second;
        startApp(second, settings);
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(!second.output().contains("Run Count: "));
        QVERIFY(first.waitForText(QProcess::StandardError, "window raised", 20000));

        // Another preferences file is another instance: it runs on its own.
        AppProcess other;
        startApp(other, dir.filePath(QStringLiteral("other.ini")));
        QVERIFY(other.waitForText(QProcess::StandardOutput, "Run Count: ", 20000));
        other.terminate();
        QVERIFY(other.waitForFinished(10000));

        first.terminate();
        QVERIFY(first.waitForFinished(10000));
        // Two launches, one counted: the default 1 became 2.
        QCOMPARE(QSettings(settings, QSettings::IniFormat).value(QStringLiteral("CountS")).toString(),
                 QStringLiteral("2"));
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
