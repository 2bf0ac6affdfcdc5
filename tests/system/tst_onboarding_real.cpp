// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The onboarding of the real binary in a real X window, driven as a person would: xdotool moves
// the pointer, clicks and types through the X server. Needs DISPLAY (scripts/test runs Xvfb) and
// xdotool; skips without them.
//
// The app reports where the name page's controls are through its "sonavia.ui" logging category
// (see SplashScreen.qml), which the test switches on with QT_LOGGING_RULES.
#include "AppProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString NamePageLine = QStringLiteral("name page shown");
const QString MainContentLine = QStringLiteral("main content requested");

// One run of the app with a preferences file of the test's own; ended with the test.
class AppRun {
public:
    explicit AppRun(const QString &settingsFile, QStringList extraArguments = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("sonavia.ui.info=true"));
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral(SONAVIA_BINARY),
                        QStringList{QStringLiteral("--settings"), settingsFile} + extraArguments);
    }

    bool started() { return m_process.waitForStarted(10000); }
    qint64 pid() const { return m_process.processId(); }
    QProcess &process() { return m_process; }

    // Everything the app wrote on standard error so far.
    QString errors() { return QString::fromUtf8(m_process.errors()); }

    // Waits for a line containing text on standard error; returns it, or an empty string.
    QString waitForLine(const QString &text, int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            for (const QString &line : errors().split(QLatin1Char('\n')))
                if (line.contains(text))
                    return line;
            if (m_process.state() == QProcess::NotRunning)
                break;
            m_process.waitForReadyRead(200);
        }
        return QString();
    }

private:
    AppProcess m_process;
};

// Runs xdotool; returns its standard output, trimmed.
QString xdotool(const QStringList &arguments, bool *ok = nullptr)
{
    QProcess run;
    run.start(QStringLiteral("xdotool"), arguments);
    const bool finished = run.waitForFinished(15000);
    if (ok)
        *ok = finished && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
    return QString::fromUtf8(run.readAllStandardOutput()).trimmed();
}

QPoint point(const QString &line, const QString &name)
{
    const QRegularExpression pattern(name + QStringLiteral("=(-?\\d+),(-?\\d+)"));
    const QRegularExpressionMatch match = pattern.match(line);
    return match.hasMatch() ? QPoint(match.captured(1).toInt(), match.captured(2).toInt()) : QPoint(-1, -1);
}

void click(const QString &window, QPoint at)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(at.x()),
             QString::number(at.y())});
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

} // namespace

class TestOnboardingReal : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString settingsFile() const { return m_dir.filePath(QStringLiteral("preferences.ini")); }

    // The stored preferences as another program sees them, read afresh from the file.
    QVariant stored(const QString &key) const
    {
        QSettings file(settingsFile(), QSettings::IniFormat);
        return file.value(key);
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("No DISPLAY: run under scripts/test (or xvfb-run) for the real-window test.");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed (scripts/deps/settings.txt).");
        QVERIFY(m_dir.isValid());
    }

    void aPersonTypesTheirNameOnce()
    {
        const QString name = QStringLiteral("  Ada Lovelace");

        // First launch, killed on the name page: the onboarding is still pending.
        {
            AppRun first(settingsFile());
            QVERIFY(first.started());
            QVERIFY2(!first.waitForLine(NamePageLine, 30000).isEmpty(), qPrintable(first.errors()));
            first.process().kill();
            first.process().waitForFinished(5000);
        }
        QVERIFY(!stored(QStringLiteral("Name")).isValid());
        QVERIFY(stored(QStringLiteral("OnBoaerding")).toString() != QLatin1String("false"));

        // Second launch: the name page comes back; type a name and press "Continue".
        {
            AppRun second(settingsFile());
            QVERIFY(second.started());
            const QString shown = second.waitForLine(NamePageLine, 30000);
            QVERIFY2(!shown.isEmpty(), qPrintable(second.errors()));
            QVERIFY2(second.errors().indexOf(NamePageLine) < 0 || second.errors().indexOf(MainContentLine) < 0,
                     "the main content was requested before the name page was left");

            bool ok = false;
            const QString windows =
                xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--pid"), QString::number(second.pid())},
                        &ok);
            QVERIFY2(ok && !windows.isEmpty(), "the app's window was not found");
            const QString window = windows.split(QLatin1Char('\n')).constFirst();
            // Other tests may show windows on the same X server, all at the origin when no window
            // manager places them: move this one aside, on top, and give it the keyboard.
            xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), window, QStringLiteral("860"),
                     QStringLiteral("40")});
            xdotool({QStringLiteral("windowraise"), window});
            xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});

            const QPoint field = point(shown, QStringLiteral("field"));
            const QPoint continueButton = point(shown, QStringLiteral("continue"));
            QVERIFY2(field.x() >= 0 && continueButton.x() >= 0, qPrintable(shown));

            // "Continue" does nothing while the field is empty.
            click(window, continueButton);
            QTest::qWait(300);
            QVERIFY(!second.errors().contains(MainContentLine));

            click(window, field);
            xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), name});
            click(window, continueButton);
            QVERIFY2(!second.waitForLine(MainContentLine, 10000).isEmpty(), qPrintable(second.errors()));

            QTRY_COMPARE_WITH_TIMEOUT(stored(QStringLiteral("OnBoaerding")).toString(), QStringLiteral("false"), 5000);
            QCOMPARE(stored(QStringLiteral("Name")).toString(), name);

            // For a person to look at: the main content once its cover has slid up.
            QTest::qWait(1500);
            const QString screenshot = QDir::temp().filePath(QStringLiteral("sonavia-onboarding-after-continue.png"));
            QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), window, screenshot});
            qInfo("The window after \"Continue\": %s", qPrintable(screenshot));
            second.process().terminate();
            second.process().waitForFinished(5000);
        }

        // Third launch: the intro, then straight to the main content; the name stays.
        {
            const QString screenshot = m_dir.filePath(QStringLiteral("third.png"));
            AppRun third(settingsFile(), {QStringLiteral("--screenshot"), screenshot,
                                          QStringLiteral("--screenshot-after"), QStringLiteral("5500")});
            QVERIFY(third.started());
            QVERIFY2(!third.waitForLine(MainContentLine, 30000).isEmpty(), qPrintable(third.errors()));
            QVERIFY(third.process().waitForFinished(30000));
            QVERIFY2(!third.errors().contains(NamePageLine), qPrintable(third.errors()));
            QCOMPARE(third.process().exitCode(), 0);
            QVERIFY(QFile::exists(screenshot));
        }
        QCOMPARE(stored(QStringLiteral("Name")).toString(), name);
        QCOMPARE(stored(QStringLiteral("OnBoaerding")).toString(), QStringLiteral("false"));
    }
};

QTEST_GUILESS_MAIN(TestOnboardingReal)
#include "tst_onboarding_real.moc"
