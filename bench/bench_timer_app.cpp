// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real app for the timer's idle-cost benchmark: once the root content is up it opens the
// timer tab and, when SONAVIA_BENCH_MODE is "run", starts a countdown of SONAVIA_BENCH_COUNTDOWN
// seconds (default 600) on it ("panel"
// opens the selection panel instead, to look at it with --screenshot). It then
// measures its own CPU time for SONAVIA_BENCH_SECONDS (default 30) and prints it.
// Takes the app's own options (e.g. -platform offscreen --settings FILE).

#include "FindItem.h"

#include "app/AppConfig.h"
#include "app/SonaviaApp.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <sys/resource.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(SonaviaPlugin)

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("sonavia"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QCommandLineParser parser;
    parser.addHelpOption();
    AppConfig::addOptions(parser);
    parser.process(app);
    AppConfig config;
    QString error;
    if (!AppConfig::fromCommandLine(parser, config, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }

    const bool run = qEnvironmentVariable("SONAVIA_BENCH_MODE") == QLatin1String("run");
    const int seconds = qEnvironmentVariableIntValue("SONAVIA_BENCH_SECONDS") > 0
                            ? qEnvironmentVariableIntValue("SONAVIA_BENCH_SECONDS")
                            : 30;

    SonaviaApp sonavia(std::move(config));
    QQmlApplicationEngine engine;
    if (!sonavia.start(engine))
        return 1;

    // The splash lets go after 4 s; then choose the timer tab as a tap on the bar would.
    QTimer::singleShot(5500, &app, [&] {
        QObject *bar = findItem(engine.rootObjects().constFirst(), QStringLiteral("floatingTabBar"));
        if (!bar) {
            std::fprintf(stderr, "no tab bar\n");
            QGuiApplication::exit(1);
            return;
        }
        QMetaObject::invokeMethod(bar, "itemChosen", Q_ARG(QVariant, sonavia.tabItems().at(2)));
        if (qEnvironmentVariable("SONAVIA_BENCH_MODE") == QLatin1String("panel")) {
            // For looking at the selection panel (with --screenshot).
            sonavia.timer()->setMin(60);
            sonavia.timer()->setSecT(60);
            sonavia.timer()->play();
        }
        if (run) {
            TimerController *timer = sonavia.timer();
            const int countdown = qEnvironmentVariableIntValue("SONAVIA_BENCH_COUNTDOWN") > 0
                                      ? qEnvironmentVariableIntValue("SONAVIA_BENCH_COUNTDOWN")
                                      : 600;
            timer->setHours(countdown / 3600);
            timer->setMin(countdown % 3600 / 60);
            timer->setSecT(countdown % 60);
            timer->play();
            timer->selectTime();
            timer->play();
        }
        // Let the tab switch and the panel's spring settle before measuring.
        QTimer::singleShot(1500, &app, [&, seconds] {
            const double start = cpuSeconds();
            QTimer::singleShot(seconds * 1000, &app, [&, start, seconds] {
                const double used = cpuSeconds() - start;
                std::printf("cpu %.4f s over %d s (%.3f %% of a core), count %d\n", used, seconds, used / seconds * 100,
                            sonavia.timer()->count());
                std::fflush(stdout);
                QGuiApplication::exit(0);
            });
        });
    });
    return QGuiApplication::exec();
}
