// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up baseline: the least a Qt Quick app does to show a window of the same size, then
// quit at its first frame.
#include <QDateTime>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 390; height: 844; visible: true; color: \"#0b0d2e\" }");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    // Told as the app tells it (SONAVIA_QUIT_AFTER_FIRST_FRAME).
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [] {
            std::fprintf(stderr, "first frame at %lld ns\n",
                         static_cast<long long>(QDateTime::currentMSecsSinceEpoch()) * 1000000);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        },
        Qt::SingleShotConnection);
    return app.exec();
}
