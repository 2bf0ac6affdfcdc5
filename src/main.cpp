#include "app/AppConfig.h"
#include "app/SingleInstance.h"
#include "app/SonaviaApp.h"

#include <QCommandLineParser>
#include <QDBusConnection>
#include <QIcon>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>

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

    // The guided tour draws offscreen whatever the desktop, with preferences of its own.
    const bool touring = std::any_of(argv + 1, argv + argc, [](const char *a) {
        return std::strcmp(a, "--tour") == 0 || std::strncmp(a, "--tour=", 7) == 0;
    });
    if (touring)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("sonavia"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Sonavia"));
    QGuiApplication::setApplicationVersion(QStringLiteral(SONAVIA_VERSION));
    QGuiApplication::setDesktopFileName(SingleInstance::DefaultServiceName);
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

    QTemporaryDir tourPreferences;
    if (!config.tourFolder.isEmpty())
        config.settingsFile = tourPreferences.filePath(QStringLiteral("preferences.ini"));

    // A second launch with the same preferences shows the running window instead of a new one.
    SingleInstance instance(QDBusConnection::sessionBus(), config.settingsFile);
    if (instance.claim() == SingleInstance::Claim::AlreadyRunning) {
        instance.activateRunning();
        return 0;
    }

    SonaviaApp sonavia(std::move(config));
    QQmlApplicationEngine engine;
    if (!sonavia.start(engine))
        return 1;
    QObject::connect(&instance, &SingleInstance::activationRequested, &sonavia, &SonaviaApp::raiseWindow);
    return QGuiApplication::exec();
}
