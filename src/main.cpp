// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AppConfig.h"
#include "app/BenchmarkHooks.h"
#include "app/RendererChoice.h"
#include "app/SingleInstance.h"
#include "app/SonaviaApp.h"
#include "app/Translations.h"
#include "platform/AddressSanitizer.h"
#include "platform/Console.h"
#include "platform/KeyValueStore.h"
#include "playback/SavedMixes.h"
#include "sharing/MixSharing.h"

#include <QCommandLineParser>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/QQmlExtensionPlugin>

#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <optional>

Q_IMPORT_QML_PLUGIN(SonaviaPlugin)

namespace {

// The options alone: what every launch parses.
void addOptions(QCommandLineParser &parser)
{
    parser.addHelpOption();
    parser.addVersionOption();
    AppConfig::addOptions(parser);
}

// The options and the help's description, whose list of languages is a look through the
// resources: made only when --help asks for it.
void describe(QCommandLineParser &parser)
{
    const QString description =
        QCoreApplication::translate("main", "Ambient sounds, breathing and a timer for relaxation and sleep.");
    //: Part of --help. %1 is the list of language codes; keep the variable names and the command as they are.
    const QString languages = QCoreApplication::translate(
        "main", "The app speaks the session's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). To choose another, "
                "start it as: LANGUAGE=fr sonavia\nLanguages besides English: %1");
    parser.setApplicationDescription(description + QStringLiteral("\n\n") +
                                     languages.arg(Translations::shippedLanguages().join(QStringLiteral(", "))));
    addOptions(parser);
}

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("sonavia"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SONAVIA_VERSION));
}

int listMixes(int argc, char *argv[], const QCommandLineParser &parser)
{
    QCoreApplication core(argc, argv);
    nameApplication();
    AppConfig config;
    QString error;
    if (!AppConfig::fromCommandLine(parser, config, error)) {
        std::fprintf(stderr, "sonavia: %s\n", qPrintable(error));
        return 2;
    }
    KeyValueStore store(config.settingsFile);
    StdoutConsole console;
    for (const QString &name : SavedMixes(&store).names())
        console.printLine(name);
    return 0;
}

// Once nothing outside the process is held any more, what is left is the teardown of its own
// objects (the QML engine, the decoders: 30 to 150 ms with a sound played) and the libraries'
// global teardown (the media framework, the bus connection, fonts): tens of milliseconds more,
// that change nothing outside the process, so the process ends without them. The sanitizer
// builds tear everything down, since their leak check runs at exit and would otherwise see
// nothing.
int leave(int status)
{
#if defined(SONAVIA_ADDRESS_SANITIZER)
    return status;
#else
    std::fflush(nullptr);
    std::_Exit(status);
#endif
}

// The app itself, from its application object to the end of its event loop. Once the loop has
// ended, everything it holds outside the process is let go (the preferences written, the sound
// faded out and its stream closed, the bus names given back, the sleep inhibitor released) and
// the process ends there; only the sanitizer builds return, through the teardown of every object.
int runApp(int &argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    nameApplication();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Sonavia"));
    QGuiApplication::setDesktopFileName(SingleInstance::DefaultServiceName);

    QCommandLineParser parser;
    addOptions(parser);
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

    const QString mixName = config.mixName;
    QByteArray shared = config.sharedLink.toUtf8();
    if (!config.sharedFile.isEmpty()) {
        QString problem;
        const std::optional<QByteArray> bytes = MixSharing::readBounded(config.sharedFile, &problem);
        if (!bytes) {
            std::fprintf(stderr, "sonavia: %s\n", qPrintable(problem));
            return 1;
        }
        shared = *bytes;
    }

    // A second launch with the same preferences shows the running window instead of a new one.
    // The claim waits on the session bus (its connection, then the name), so it is made beside
    // the QML engine, which needs nothing from it; the app itself is made only once the claim
    // is ours, so a second launch never counts a launch or writes the preferences.
    std::unique_ptr<SingleInstance> instance;
    auto claiming = std::async(std::launch::async, [&instance, &config, mainThread = QThread::currentThread()] {
        instance = std::make_unique<SingleInstance>(QDBusConnection::sessionBus(), config.settingsFile);
        instance->moveToThread(mainThread);
        return instance->claim();
    });
    // Declared before the engine so that the engine, and the QML objects that use the app, go first.
    std::optional<SonaviaApp> sonaviaApp;
    QQmlApplicationEngine engine;
    if (claiming.get() == SingleInstance::Claim::AlreadyRunning) {
        if (!config.filesToAdd.isEmpty()) {
            if (!instance->addFilesInRunning(config.filesToAdd))
                return 1;
            instance->activateRunning();
            return 0;
        }
        if (!shared.isEmpty()) {
            if (!instance->openMixesInRunning(shared))
                return 1;
            instance->activateRunning();
            return 0;
        }
        if (!mixName.isEmpty()) {
            if (instance->playMixInRunning(mixName))
                return 0;
            std::fprintf(stderr, "sonavia: no saved mix named \"%s\"\n", qPrintable(mixName));
            return 1;
        }
        instance->activateRunning();
        return 0;
    }

    SonaviaApp &sonavia = sonaviaApp.emplace(std::move(config));
    if (!sonavia.start(engine))
        return 1;
    QObject::connect(instance.get(), &SingleInstance::activationRequested, &sonavia, &SonaviaApp::raiseWindow);
    QObject::connect(instance.get(), &SingleInstance::mixRequested, &sonavia,
                     [&sonavia](const QString &name, bool *accepted) { *accepted = sonavia.playMix(name); });
    QObject::connect(instance.get(), &SingleInstance::filesAdded, sonavia.ownSounds(), &OwnSoundLibrary::addFiles);
    QObject::connect(instance.get(), &SingleInstance::mixesOpened, &sonavia,
                     [&sonavia](const QByteArray &bytes) { sonavia.openShared(bytes); });
    if (!mixName.isEmpty())
        sonavia.playMix(mixName);
    if (!shared.isEmpty())
        sonavia.openShared(shared);
    installBenchmarkHooks(sonavia);
    const int status = QGuiApplication::exec();
    sonavia.releaseBeforeExit();
    instance->release();
    // The guided tour's own preferences go with it.
    tourPreferences.remove();
    return leave(status);
}

// Whether an argument may be one that is answered before any window system is needed (help,
// version, the list of mixes): a long option of those names or any short option. The command
// line is parsed for them only then, since every launch waits for it.
bool mayAnswerWithoutWindow(int argc, char *argv[])
{
    return std::any_of(argv + 1, argv + argc, [](const char *a) {
        const bool shortOption = a[0] == '-' && a[1] != '-' && a[1] != '\0';
        return shortOption || std::strncmp(a, "--help", 6) == 0 || std::strncmp(a, "--version", 9) == 0 ||
               std::strncmp(a, "--list-mixes", 12) == 0;
    });
}

} // namespace

int main(int argc, char *argv[])
{
    // --help and --version answer before any window system is needed: a core application
    // names the program on the usage line and carries the help's translation.
    if (mayAnswerWithoutWindow(argc, argv)) {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        QCommandLineParser early;
        addOptions(early);
        early.parse(arguments);
        if (early.isSet(QStringLiteral("help")) || early.isSet(QStringLiteral("version"))) {
            QCoreApplication core(argc, argv);
            const auto translator = Translations::install();
            QCommandLineParser translated;
            describe(translated);
            const QString text = early.isSet(QStringLiteral("help")) ? translated.helpText()
                                                                     : QStringLiteral("sonavia " SONAVIA_VERSION "\n");
            std::fputs(qPrintable(text), stdout);
            return 0;
        }
        // So does --list-mixes, for scripts run where there is no display.
        if (AppConfig::listsMixes(early))
            return listMixes(argc, argv, early);
    }

    // The guided tour draws offscreen whatever the desktop, with preferences of its own.
    const bool touring = std::any_of(argv + 1, argv + argc, [](const char *a) {
        return std::strcmp(a, "--tour") == 0 || std::strncmp(a, "--tour=", 7) == 0;
    });
    if (touring)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    RendererChoice::apply();

    return runApp(argc, argv);
}
