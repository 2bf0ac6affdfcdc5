// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AppConfig.h"
#include "app/SonaviaApp.h"

#include <QCommandLineParser>
#include <QIcon>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(SonaviaPlugin)

namespace {

void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral("Ambient sounds, breathing and a timer for relaxation and sleep."));
    parser.addHelpOption();
    parser.addVersionOption();
    AppConfig::addOptions(parser);
}

} // namespace

int main(int argc, char *argv[])
{
    // --help and --version answer before any window system is needed.
    {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        QCommandLineParser early;
        describe(early);
        early.parse(arguments);
        if (early.isSet(QStringLiteral("help")) || early.isSet(QStringLiteral("version"))) {
            const QString text = early.isSet(QStringLiteral("help")) ? early.helpText()
                                                                     : QStringLiteral("sonavia " SONAVIA_VERSION "\n");
            std::fputs(qPrintable(text), stdout);
            return 0;
        }
    }

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("sonavia"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Sonavia"));
    QGuiApplication::setApplicationVersion(QStringLiteral(SONAVIA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("sonavia"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/AppIcon1.png")));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    QCommandLineParser parser;
    describe(parser);
    parser.process(app);

    AppConfig config;
    QString error;
    if (!AppConfig::fromCommandLine(parser, config, error)) {
        std::fprintf(stderr, "sonavia: %s\n", qPrintable(error));
        return 2;
    }

    SonaviaApp sonavia(std::move(config));
    QQmlApplicationEngine engine;
    if (!sonavia.start(engine))
        return 1;
    return QGuiApplication::exec();
}
