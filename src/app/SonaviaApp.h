// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AppConfig.h"
#include "AppDelegate.h"
#include "HiddenWindowTrim.h"
#include "KeepPlayingOnClose.h"
#include "OfflineSupport.h"
#include "PickableSounds.h"
#include "SplashController.h"
#include "WindowPlacement.h"

#include "breathing/BreathingController.h"
#include "catalogue/CoverNetworkFactory.h"
#include "catalogue/HomeController.h"
#include "catalogue/SoundAddressRule.h"
#include "catalogue/ViewModel.h"
#include "library/OwnSoundLibrary.h"
#include "platform/Clock.h"
#include "platform/Haptics.h"
#include "platform/ShareService.h"
#include "platform/StoreReview.h"
#include "playback/AudioPlayer.h"
#include "playback/KeepAwake.h"
#include "playback/Mixer.h"
#include "settings/SettingsController.h"
#include "sharing/MixSharing.h"
#include "timer/SleepTimer.h"
#include "timer/TimerController.h"

#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QTranslator>
#include <QUrl>
#include <qqmlintegration.h>

#include <memory>

class AppLifecycle;
class BreathCuePlayer;
class CatalogueSounds;
class Clock;
class Console;
class KeyValueStore;
class LaunchStep;
class NotificationCenter;
class MediaSession;
class MixOutput;
class MprisService;
class NetworkCoverLoader;
class MailComposer;
class QNetworkAccessManager;
class QQmlApplicationEngine;
class QQuickWindow;
class GuidedTour;
class ReviewPrompt;
class SavedMixes;
class SleepInhibitor;
class UrlOpener;

// The composition root: builds the platform services, the shared model and the controllers,
// wires them, and hands them to the QML window. Nothing else constructs services.
class SonaviaApp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by main")
    Q_PROPERTY(bool splashScreen READ splashScreen NOTIFY splashScreenChanged)
    Q_PROPERTY(ViewModel *vm READ vm CONSTANT)
    Q_PROPERTY(SplashController *splash READ splash CONSTANT)
    Q_PROPERTY(Haptics *haptics READ haptics CONSTANT)
    Q_PROPERTY(StoreReview *storeReview READ storeReview CONSTANT)
    Q_PROPERTY(QUrl reviewPage READ reviewPage CONSTANT)
    Q_PROPERTY(QVariantList tabItems READ tabItems CONSTANT)
    // The language's direction, as its translation tells it (set before the window is made).
    Q_PROPERTY(bool rightToLeft READ rightToLeft CONSTANT)
    Q_PROPERTY(AudioPlayer *audioPlayer READ audioPlayer CONSTANT)
    Q_PROPERTY(Mixer *mixer READ mixer CONSTANT)
    Q_PROPERTY(TimerController *timer READ timer CONSTANT)
    Q_PROPERTY(SleepTimer *sleepTimer READ sleepTimer CONSTANT)
    Q_PROPERTY(KeepAwake *keepAwake READ keepAwake CONSTANT)
    Q_PROPERTY(KeepPlayingOnClose *keepPlaying READ keepPlaying CONSTANT)
    Q_PROPERTY(BreathingController *breathing READ breathing CONSTANT)
    Q_PROPERTY(HomeController *home READ home CONSTANT)
    Q_PROPERTY(SettingsController *settings READ settings CONSTANT)
    Q_PROPERTY(OfflineSupport *offline READ offline CONSTANT)
    Q_PROPERTY(OwnSoundLibrary *ownSounds READ ownSounds CONSTANT)
    // What "Add a sound" offers: the person's own sounds, then the catalogue's.
    Q_PROPERTY(QAbstractItemModel *pickableSounds READ pickableSounds CONSTANT)
    Q_PROPERTY(MixSharing *sharing READ sharing CONSTANT)
public:
    explicit SonaviaApp(AppConfig config, QObject *parent = nullptr);
    ~SonaviaApp() override;

    // Loads the window and, when asked, arranges the screenshot. False when QML failed to load.
    bool start(QQmlApplicationEngine &engine);

    bool splashScreen() const { return m_splashScreen; }
    ViewModel *vm() const { return m_vm.get(); }
    SplashController *splash() const { return m_splash.get(); }
    Haptics *haptics() const { return m_haptics.get(); }
    StoreReview *storeReview() const;
    QUrl reviewPage() const { return m_config.reviewPage(); }
    static bool rightToLeft() { return QGuiApplication::isRightToLeft(); }
    QVariantList tabItems() const { return m_tabItems; }
    AudioPlayer *audioPlayer() const { return m_audioPlayer.get(); }
    Mixer *mixer() const { return m_mixer.get(); }
    TimerController *timer() const { return m_timer.get(); }
    SleepTimer *sleepTimer() const { return m_sleepTimer.get(); }
    KeepAwake *keepAwake() const { return m_keepAwake.get(); }
    KeepPlayingOnClose *keepPlaying() const { return m_keepPlaying.get(); }
    BreathingController *breathing() const { return m_breathing.get(); }
    HomeController *home() const { return m_home.get(); }
    SettingsController *settings() const { return m_settings.get(); }
    OfflineSupport *offline() const { return m_offline.get(); }
    OwnSoundLibrary *ownSounds() const { return m_ownSounds.get(); }
    QAbstractItemModel *pickableSounds() const { return m_pickableSounds.get(); }
    MixSharing *sharing() const { return m_sharing.get(); }

    // The root content appeared: count the launch, run the review prompt, load the catalogue.
    // Runs once per process, from the event loop.
    void rootAppeared();
    // Once the event loop has ended: lets go of everything the app holds outside the process,
    // so that the process may end without tearing down the rest (the QML engine, the decoders).
    // The sound fades out and its stream closes, the values still pending are written (and the
    // launch counted, should a quit have come before the launch's step), the sleep inhibitor and
    // the media controls' name are given back, and a look-up process still running is ended.
    // Returns once the fade has been heard. The app stays whole enough to be destroyed after.
    void releaseBeforeExit();
    Q_INVOKABLE void openUrl(const QUrl &url);
    // Ends the app (Ctrl+Q, the media controls' Quit), the sound fading out, whatever closing the
    // window does.
    Q_INVOKABLE void quit();
    // Shows the window in front: asked by a notification, the media controls or a second launch.
    void raiseWindow();
    // Plays a saved mix (--mix): at once when the catalogue is in, else when it comes (in place
    // of the last mix). False when the catalogue is in and has no such mix.
    bool playMix(const QString &name);
    // Shows the mixes of a link or a file (its bytes), for the person to save or not.
    void openShared(QByteArrayView bytes);

signals:
    void splashScreenChanged();

private:
    void presentMainContent();
    void runLaunchStep();
    void scheduleScreenshot(QQuickWindow *window);

    AppConfig m_config;
    AppDelegate m_appDelegate;
    QPointer<QQuickWindow> m_window;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<WindowPlacement> m_windowPlacement;
    std::unique_ptr<GuidedTour> m_tour;
    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<Console> m_console;
    std::unique_ptr<KeyValueStore> m_store;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<UrlOpener> m_urlOpener;
    std::unique_ptr<Haptics> m_haptics;
    std::unique_ptr<StoreReview> m_storeReview;
    std::unique_ptr<AppLifecycle> m_lifecycle;
    std::unique_ptr<HiddenWindowTrim> m_hiddenTrim;
    std::unique_ptr<SoundAddressRule> m_addressRule;
    // Outlives the catalogue and the players, which use its kept copies.
    std::unique_ptr<OfflineSupport> m_offline;
    std::unique_ptr<ViewModel> m_vm;
    std::unique_ptr<ReviewPrompt> m_reviewPrompt;
    std::unique_ptr<LaunchStep> m_launchStep;
    std::unique_ptr<SplashController> m_splash;
    std::unique_ptr<MediaSession> m_mediaSession;
    // The covers' network side for the QML engine and the media controls; outlives the engine.
    std::unique_ptr<CoverNetworkFactory> m_coverNetwork;
    std::unique_ptr<NetworkCoverLoader> m_coverLoader;
    // Every sound plays as a layer of this one output.
    std::unique_ptr<MixOutput> m_mixOutput;
    std::unique_ptr<OwnSoundLibrary> m_ownSounds;
    std::unique_ptr<PickableSounds> m_pickableSounds;
    // Sounds by id for what plays and the saved mixes: the person's own, then the catalogue's.
    std::unique_ptr<SoundResolver> m_catalogueSounds;
    std::unique_ptr<SoundResolver> m_sounds;
    std::unique_ptr<AudioPlayer> m_audioPlayer;
    std::unique_ptr<SavedMixes> m_savedMixes;
    std::unique_ptr<Mixer> m_mixer;
    std::unique_ptr<NotificationCenter> m_notificationCenter;
    std::unique_ptr<TimerController> m_timer;
    std::unique_ptr<SleepTimer> m_sleepTimer;
    std::unique_ptr<SleepInhibitor> m_sleepInhibitor;
    std::unique_ptr<KeepAwake> m_keepAwake;
    std::unique_ptr<MprisService> m_mpris;
    std::unique_ptr<KeepPlayingOnClose> m_keepPlaying;
    std::unique_ptr<BreathingController> m_breathing;
    std::unique_ptr<BreathCuePlayer> m_breathCues;
    std::unique_ptr<HomeController> m_home;
    std::unique_ptr<MailComposer> m_mailComposer;
    std::unique_ptr<ShareService> m_shareService;
    std::unique_ptr<SettingsController> m_settings;
    std::unique_ptr<MixSharing> m_sharing;
    QVariantList m_tabItems;
    bool m_splashScreen = false;
    bool m_rootAppeared = false;
    TimerHandle m_launchWork;
    bool m_quitting = false;
    bool m_catalogueLoaded = false;
    QString m_pendingMix;
};
