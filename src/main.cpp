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

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("sonavia"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Sonavia"));
    QGuiApplication::setApplicationVersion(QStringLiteral(SONAVIA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("sonavia"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/AppIcon1.png")));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Ambient sounds, breathing and a timer for relaxation and sleep."));
    parser.addHelpOption();
    parser.addVersionOption();
    AppConfig::addOptions(parser);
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
