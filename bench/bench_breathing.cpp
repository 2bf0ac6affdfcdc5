// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The breathing animation on a shown window, for bench/breathing_cpu.sh.
//
//   bench_breathing app [--screenshot FILE] [--screenshot-after MS] [--minute M] [--idle]
//       The whole app, as main builds it; once the main content is up, opens the breathing tab
//       and starts an exercise of M minutes (5 by default, so it outlasts the measurement).
//       --idle opens the tab without starting. --screenshot grabs the window after MS ms (from
//       launch) and quits.
//   bench_breathing bare FILE
//       The baseline: a bare LottieAnimation of FILE, 200 x 200, looping, in a window of the
//       app's size and background.
#include "FindItem.h"

#include "app/AppConfig.h"
#include "app/SonaviaApp.h"
#include "breathing/BreathingController.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(SonaviaPlugin)

namespace {

int runBare(const QString &file)
{
    QQmlApplicationEngine engine;
    const QByteArray qml = QByteArrayLiteral("import QtQuick\nimport QtQuick.Window\nimport Qt.labs.lottieqt\n"
                                             "Window { width: 390; height: 844; visible: true; color: '#0b0d2e'\n"
                                             "  LottieAnimation { anchors.centerIn: parent; width: 200; height: 200; "
                                             "loops: LottieAnimation.Infinite; source: '") +
                           QUrl::fromLocalFile(file).toString().toUtf8() + QByteArrayLiteral("' } }");
    engine.loadData(qml);
    if (engine.rootObjects().isEmpty())
        return 1;
    return QGuiApplication::exec();
}

QObject *findContentView(QQmlApplicationEngine &engine)
{
    for (QObject *root : engine.rootObjects())
        if (QQuickItem *bar = findItem(root, QStringLiteral("floatingTabBar")))
            return bar->parentItem();
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("sonavia-bench"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    QCommandLineParser parser;
    AppConfig::addOptions(parser);
    parser.addOption({QStringLiteral("minute"), QStringLiteral("Exercise length in minutes."), QStringLiteral("m"),
                      QStringLiteral("5")});
    parser.addOption({QStringLiteral("idle"), QStringLiteral("Open the tab without starting.")});
    parser.addPositionalArgument(QStringLiteral("mode"), QStringLiteral("app or bare"));
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("the animation, for bare"));
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    if (args.value(0) == QLatin1String("bare"))
        return runBare(args.value(1));

    AppConfig config;
    QString error;
    if (!AppConfig::fromCommandLine(parser, config, error)) {
        std::fprintf(stderr, "bench_breathing: %s\n", qPrintable(error));
        return 2;
    }
    const QString screenshot = config.screenshotFile;
    const int screenshotAfter = config.screenshotAfterMs;
    config.screenshotFile.clear();
    SonaviaApp sonavia(std::move(config));
    QQmlApplicationEngine engine;
    if (!sonavia.start(engine))
        return 1;

    const double minute = parser.value(QStringLiteral("minute")).toDouble();
    const bool idle = parser.isSet(QStringLiteral("idle"));
    auto *poll = new QTimer(&app);
    QObject::connect(poll, &QTimer::timeout, &app, [&, poll] {
        QObject *content = findContentView(engine);
        if (!content)
            return;
        poll->stop();
        QMetaObject::invokeMethod(content, "select", Q_ARG(QVariant, sonavia.tabItems().value(1)));
        if (!idle) {
            sonavia.breathing()->selectDuration(minute);
            sonavia.breathing()->startExercise();
        }
        std::printf("breathing tab open\n");
        std::fflush(stdout);
    });
    poll->start(100);

    if (!screenshot.isEmpty()) {
        QTimer::singleShot(screenshotAfter, &app, [&] {
            auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
            window->grabWindow().save(screenshot);
            QGuiApplication::exit(0);
        });
    }
    return QGuiApplication::exec();
}
