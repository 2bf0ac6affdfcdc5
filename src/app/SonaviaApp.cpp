// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SonaviaApp.h"

#include "platform/LogCategories.h"

#include "GuidedTour.h"
#include "LaunchStep.h"
#include "SplashController.h"
#include "Translations.h"
#include "ViewDataModel.h"

#include "breathing/BreathCuePlayer.h"
#include "catalogue/CatalogueSounds.h"
#include "catalogue/CoverImageProvider.h"
#include "catalogue/SoundAddressRule.h"
#include "catalogue/ViewModel.h"
#include "library/OwnSoundResolver.h"
#include "platform/AppLifecycle.h"
#include "platform/Console.h"
#include "platform/DesktopNotificationCenter.h"
#include "platform/Haptics.h"
#include "platform/IdleMemory.h"
#include "platform/KeyValueStore.h"
#include "platform/MailComposer.h"
#include "platform/SleepInhibitor.h"
#include "platform/StoreReview.h"
#include "platform/SystemClock.h"
#include "platform/UrlOpener.h"
#include "playback/AudioOutput.h"
#include "playback/CoverLoader.h"
#include "playback/MediaSession.h"
#include "playback/MixOutput.h"
#include "playback/MprisService.h"
#include "playback/PlayerFactory.h"
#include "playback/SavedMixes.h"
#include "settings/ReviewPrompt.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QGuiApplication>
#include <QIcon>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

SonaviaApp::SonaviaApp(AppConfig config, QObject *parent)
    : QObject(parent)
    , m_config(std::move(config))
    , m_clock(std::make_unique<SystemClock>())
    , m_console(std::make_unique<StdoutConsole>())
    , m_store(std::make_unique<KeyValueStore>(m_config.settingsFile))
    , m_network(std::make_unique<QNetworkAccessManager>())
    , m_urlOpener(std::make_unique<DesktopUrlOpener>())
    , m_haptics(std::make_unique<Haptics>())
    , m_storeReview(std::make_unique<WindowStoreReview>())
    , m_lifecycle(std::make_unique<DesktopAppLifecycle>(qGuiApp))
{
    // The launch callback runs before any content exists, so before any catalogue read.
    m_appDelegate.didFinishLaunching(m_config, m_network.get());

    m_addressRule = std::make_unique<SoundAddressRule>(m_config.soundBase);
    m_vm = std::make_unique<ViewModel>(m_appDelegate.database(), m_console.get(), m_addressRule.get());
    m_offline = std::make_unique<OfflineSupport>(m_config.catalogue, m_config.soundBase, m_clock.get(), m_store.get(),
                                                 m_network.get());
    m_offline->attach(m_vm.get());
    m_reviewPrompt = std::make_unique<ReviewPrompt>(
        m_store.get(), m_console.get(), m_storeReview.get(),
        ReviewPrompt::makeVersionLabel(QStringLiteral(SONAVIA_VERSION), QStringLiteral(SONAVIA_BUILD_NUMBER)));
    m_launchStep = std::make_unique<LaunchStep>(m_store.get(), m_console.get(), m_reviewPrompt.get());
    m_splash = std::make_unique<SplashController>(m_clock.get(), m_store.get(), m_haptics.get());
    connect(m_splash.get(), &SplashController::mainContentRequested, this, &SonaviaApp::presentMainContent);
    m_mediaSession = std::make_unique<MediaSession>();
    // One cover network (size cap, timeout, disk cache) for the grid, the player and the media
    // controls: the QML engine's managers and the media controls' loader are all made by it.
    m_coverNetwork = std::make_unique<CoverNetworkFactory>();
    m_coverLoader = std::make_unique<NetworkCoverLoader>(m_coverNetwork->create(this), m_coverNetwork->maxBodyBytes());
    m_mixOutput = std::make_unique<MixOutput>(createAudioOutput);
    // The person's own sound files: the folder watched by default and the covers made for them.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString cacheHome = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    m_ownSounds =
        std::make_unique<OwnSoundLibrary>(m_store.get(), m_clock.get(), dataHome + QStringLiteral("/sonavia/sounds"),
                                          cacheHome + QStringLiteral("/sonavia/own-covers"));
    m_ownSounds->addFiles(m_config.filesToAdd);
    // The picker reads soundId, nameSound and canPlay, by the own list's names.
    static_assert(int(OwnSoundLibrary::SoundIdRole) == int(SoundListModel::SoundIdRole) &&
                  int(OwnSoundLibrary::NameSoundRole) == int(SoundListModel::NameSoundRole) &&
                  int(OwnSoundLibrary::CanPlayRole) == int(SoundListModel::CanPlayRole));
    m_pickableSounds = std::make_unique<PickableSounds>();
    m_pickableSounds->addSourceModel(m_ownSounds.get());
    m_pickableSounds->addSourceModel(m_vm->sounds());
    // Sounds by id, for what plays and the saved mixes: the person's own, then the catalogue's.
    m_catalogueSounds = std::make_unique<CatalogueSounds>(m_vm->sounds());
    m_sounds = std::make_unique<OwnSoundResolver>(m_ownSounds.get(), m_catalogueSounds.get());
    m_audioPlayer =
        std::make_unique<AudioPlayer>(loopingPlayerFactory(m_clock.get(), m_network.get(), m_offline->soundCache()),
                                      m_mediaSession.get(), m_coverLoader.get(), m_mixOutput.get(), m_sounds.get());
    m_savedMixes = std::make_unique<SavedMixes>(m_store.get());
    m_offline->protect(m_savedMixes.get(), m_sounds.get());
    m_mixer = std::make_unique<Mixer>(m_audioPlayer.get(), m_savedMixes.get(), m_clock.get());
    // The last mix comes back paused once the catalogue knows its sounds, unless a mix was asked
    // for by name.
    connect(
        m_vm.get(), &ViewModel::fetchFinished, this,
        [this] {
            m_catalogueLoaded = true;
            m_sharing->setCatalogueLoaded();
            if (m_pendingMix.isEmpty() || !m_mixer->playMix(m_pendingMix))
                m_mixer->restoreLastMix();
            m_pendingMix.clear();
        },
        Qt::SingleShotConnection);
    m_mpris = std::make_unique<MprisService>(m_mediaSession.get(), m_console.get(), m_coverNetwork->cacheDirectory());
    m_keepPlaying = std::make_unique<KeepPlayingOnClose>(m_audioPlayer.get(), m_mpris.get(), m_store.get());
    m_notificationCenter = std::make_unique<DesktopNotificationCenter>(m_clock.get(), m_lifecycle.get(),
                                                                       m_console.get(), QDBusConnection::sessionBus());
    m_timer = std::make_unique<TimerController>(m_clock.get(), m_console.get(), m_store.get(), m_lifecycle.get(),
                                                m_notificationCenter.get());
    m_sleepTimer = std::make_unique<SleepTimer>(m_timer.get(), m_audioPlayer.get(), m_store.get());
    m_timer->setAlarms(new Alarms({m_clock.get(), m_console.get(), m_store.get(), m_audioPlayer.get(),
                                   [sleep = m_sleepTimer.get()](bool on) { sleep->giveWay(on); }, m_savedMixes.get(),
                                   m_notificationCenter.get(), m_sounds.get()}));
    m_sleepInhibitor =
        std::make_unique<LogindSleepInhibitor>([] { return QDBusConnection::systemBus(); }, m_console.get(),
                                               QGuiApplication::applicationDisplayName(), tr("Playing a sound"));
    m_keepAwake = std::make_unique<KeepAwake>(m_audioPlayer.get(), m_sleepInhibitor.get(), m_store.get());
    m_breathing = std::make_unique<BreathingController>(m_clock.get(), m_haptics.get(), m_store.get());
    // The cues are streams of their own beside the sound's, mixed by the sound server.
    m_breathCues = std::make_unique<BreathCuePlayer>(m_clock.get(), createAudioOutput);
    connect(m_breathing.get(), &BreathingController::cueDue, m_breathCues.get(),
            [cues = m_breathCues.get()](BreathPhase phase) { cues->play(phase); });
    m_home = std::make_unique<HomeController>(m_store.get(), m_clock.get(), m_console.get(), m_vm.get(),
                                              m_audioPlayer.get());
    m_mailComposer = std::make_unique<DesktopMailComposer>(m_urlOpener.get());
    m_shareService = std::make_unique<DesktopShareService>(m_urlOpener.get());
    m_settings = std::make_unique<SettingsController>(
        m_urlOpener.get(), m_mailComposer.get(), m_shareService.get(),
        SettingsController::Addresses{m_config.supportMail, m_config.storePage, m_config.reviewPage(),
                                      m_config.developerPage});
    m_sharing = std::make_unique<MixSharing>(
        m_savedMixes.get(), m_shareService.get(),
        [player = m_audioPlayer.get()](const QString &id) { return player->canPlaySound(id); });
    for (const ViewDataModel &item : ViewDataModel::standardItems())
        m_tabItems.append(QVariant::fromValue(item));
}

SonaviaApp::~SonaviaApp() = default;

bool SonaviaApp::playMix(const QString &name)
{
    if (m_catalogueLoaded)
        return m_mixer->playMix(name);
    m_pendingMix = name;
    return true;
}

void SonaviaApp::openShared(QByteArrayView bytes)
{
    m_sharing->open(bytes);
    raiseWindow();
}

StoreReview *SonaviaApp::storeReview() const
{
    return m_storeReview.get();
}

bool SonaviaApp::start(QQmlApplicationEngine &engine)
{
    // The texts speak the session's language from the first frame on.
    m_translator = Translations::install();
    // The module "Sonavia" lives at qrc:/Sonavia; its qmldir lists the QML types of every area.
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.setNetworkAccessManagerFactory(m_coverNetwork.get());
    engine.addImageProvider(QLatin1String(CoverImageProvider::name), new CoverImageProvider(*m_coverLoader));
    engine.setInitialProperties({{QStringLiteral("app"), QVariant::fromValue(this)}});
    engine.load(QUrl(QStringLiteral("qrc:/Sonavia/app/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return false;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return false;
    static_cast<DesktopAppLifecycle *>(m_lifecycle.get())->watchWindow(window);
    m_window = window;
    m_windowPlacement = std::make_unique<WindowPlacement>(m_store.get(), m_clock.get());
    m_windowPlacement->manage(window);
    // Opening a notification brings the window to the front.
    connect(m_notificationCenter.get(), &NotificationCenter::activationRequested, this, &SonaviaApp::raiseWindow);
    connect(m_mpris.get(), &MprisService::raiseRequested, this, &SonaviaApp::raiseWindow);
    connect(m_mpris.get(), &MprisService::quitRequested, this, &SonaviaApp::quit, Qt::QueuedConnection);
    m_keepPlaying->watch(window);
    if (!m_config.screenshotFile.isEmpty())
        scheduleScreenshot(window);
    if (!m_config.tourFolder.isEmpty()) {
        m_tour = std::make_unique<GuidedTour>(this, window, m_config.tourFolder);
        connect(
            m_tour.get(), &GuidedTour::finished, qApp, [](bool ok) { QGuiApplication::exit(ok ? 0 : 1); },
            Qt::QueuedConnection);
        connect(window, &QQuickWindow::frameSwapped, m_tour.get(), &GuidedTour::start, Qt::SingleShotConnection);
    }
    // For the start-up and exit benchmarks: tell when the first frame is on screen (before the
    // work that follows it), then quit as Ctrl+Q would.
    if (qEnvironmentVariableIsSet("SONAVIA_QUIT_AFTER_FIRST_FRAME")) {
        connect(
            window, &QQuickWindow::frameSwapped, this,
            [this] {
                std::fprintf(stderr, "first frame at %lld ns\n",
                             static_cast<long long>(QDateTime::currentMSecsSinceEpoch()) * 1000000);
                QMetaObject::invokeMethod(this, &SonaviaApp::quit, Qt::QueuedConnection);
            },
            Qt::SingleShotConnection);
    }
    m_hiddenTrim = std::make_unique<HiddenWindowTrim>(window, m_clock.get(), [] {
        const IdleMemory::Released released = IdleMemory::release();
        qCInfo(lcUi,
               "out of sight: gave back %lld KB of heap, unmapped %lld KB of read-only files, %lld KB on huge pages",
               static_cast<long long>(released.heapBytes / 1024), static_cast<long long>(released.fileBytes / 1024),
               static_cast<long long>(released.collapsedBytes / 1024));
    });
    // The root content has appeared once its first frame is on screen.
    connect(window, &QQuickWindow::frameSwapped, this, &SonaviaApp::rootAppeared, Qt::SingleShotConnection);
    return true;
}

void SonaviaApp::rootAppeared()
{
    if (m_rootAppeared)
        return;
    m_rootAppeared = true;
    // The launch's own work waits for the next turn of the event loop, so a quit() asked for by
    // then ends the app without it (releaseBeforeExit() still counts the launch).
    m_launchWork = m_clock->singleShot(std::chrono::milliseconds(0), [this] {
        if (!m_quitting)
            runLaunchStep();
    });
}

void SonaviaApp::runLaunchStep()
{
    // The icon is read after the first frame: reading it loads the image plugins, which the
    // splash's own pictures load on their loader threads.
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/AppIcon1.png")));
    m_launchStep->run();
    // The media controls go on the bus only now, after the first frame, since claiming a bus
    // name is a round trip that the splash need not wait for.
    m_mpris->registerOn(QDBusConnection::sessionBus());
    // Whether mail can be sent is asked when "Report a Bug" is tapped and when the share sheet
    // opens; the answer takes a process to find, so it is looked up now, in the background.
    m_urlOpener->lookUpScheme(QStringLiteral("mailto"));
    m_offline->start();
    m_ownSounds->start();
    m_vm->fetchSounds();
}

void SonaviaApp::quit()
{
    // The app ends as a closed window ends it, the sound fading out. exit(), not quit(): quit()
    // first asks each window to close, and in Qt 6 that close comes through the window system as
    // its own (spontaneous) close, which a window kept for the sound turns down.
    m_quitting = true;
    QCoreApplication::exit(0);
}

void SonaviaApp::releaseBeforeExit()
{
    {
        // Every value still to store reaches the file in one write, once the fade has begun.
        const KeyValueStore::Batch batch(m_store.get());
        if (m_windowPlacement)
            m_windowPlacement->save();
        // The window goes at once and the sound fades out, since both are seen and heard; the
        // rest is done while the fade plays. Outputs told to finish() live on, children of the
        // application, until their fade is heard.
        if (m_window)
            m_window->hide();
        m_breathCues.reset();
        m_mixOutput.reset();
        if (m_rootAppeared)
            m_launchStep->countIfNotRun();
        // Quitting in the middle of a slider drag keeps where the slider was left.
        m_mixer->storePendingVolumes();
        m_ownSounds->storePending();
    }
    m_sleepInhibitor->release();
    m_mpris->withdraw();
    // A look-up still running is a process of its own, which would outlive the app.
    m_urlOpener->stopLookUps();
    for (AudioOutput *output : qApp->findChildren<AudioOutput *>(Qt::FindDirectChildrenOnly))
        delete output; // waits for the rest of its fade
}

void SonaviaApp::openUrl(const QUrl &url)
{
    m_urlOpener->openUrl(url);
}

void SonaviaApp::presentMainContent()
{
    if (m_splashScreen)
        return;
    m_splashScreen = true;
    emit splashScreenChanged();
}

void SonaviaApp::scheduleScreenshot(QQuickWindow *window)
{
    // A real timer on purpose: the screenshot is about what a person would see after that long.
    QTimer::singleShot(m_config.screenshotAfterMs, this, [this, window] {
        const QImage image = window->grabWindow();
        if (image.save(m_config.screenshotFile))
            qInfo("Screenshot saved to %s", qPrintable(m_config.screenshotFile));
        else
            qWarning("Could not save the screenshot to %s", qPrintable(m_config.screenshotFile));
        QGuiApplication::exit(image.isNull() ? 1 : 0);
    });
}

void SonaviaApp::raiseWindow()
{
    if (!m_window)
        return;
    if (m_window->visibility() == QWindow::Minimized || !m_window->isVisible())
        m_window->showNormal();
    m_window->raise();
    m_window->requestActivate();
    qCInfo(lcUi) << "window raised";
}
