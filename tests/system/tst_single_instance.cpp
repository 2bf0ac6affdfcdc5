// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SingleInstance.h"

#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The real app with its own preferences file, telling on standard error when it raises its window.
void startApp(QProcess &app, const QString &settingsFile)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("sonavia.ui.info=true"));
    app.setProcessEnvironment(env);
    app.setProgram(QStringLiteral(SONAVIA_BINARY));
    app.setArguments(
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--settings"), settingsFile});
    app.start();
}

// Reads a growing stream until it holds the text or the deadline passes.
bool waitForText(QProcess &app, QProcess::ProcessChannel channel, QByteArray &seen, const QByteArray &text)
{
    QDeadlineTimer deadline(20000);
    while (!seen.contains(text) && !deadline.hasExpired()) {
        app.waitForReadyRead(200);
        app.setReadChannel(channel);
        seen += app.readAll();
    }
    return seen.contains(text);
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
        QProcess first;
        startApp(first, settings);
        QByteArray firstOut, firstErr;
        QVERIFY2(waitForText(first, QProcess::StandardOutput, firstOut, "Run Count: "), firstOut.constData());

        QProcess second;
        startApp(second, settings);
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(!second.readAllStandardOutput().contains("Run Count: "));
        QVERIFY2(waitForText(first, QProcess::StandardError, firstErr, "window raised"), firstErr.constData());

        // Another preferences file is another instance: it runs on its own.
        QProcess other;
        startApp(other, dir.filePath(QStringLiteral("other.ini")));
        QByteArray otherOut;
        QVERIFY(waitForText(other, QProcess::StandardOutput, otherOut, "Run Count: "));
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
