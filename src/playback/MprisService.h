// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QGuiApplication>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class Console;
class MediaSession;

// The media controls of the desktop: MPRIS 2 on the session bus. Play, Pause and PlayPause go
// through the session's command handlers; the status is the session's playback status, and
// CanPlay and CanPause are true only while a sound is loaded; the metadata is the session's now-playing
// information, with the cover saved to a file in cacheDir. The sound loops endlessly and has no
// length, position or neighbours: seeking, next and previous do nothing, and Stop is the pause
// command (the sound stays loaded, ready to play again).
class MprisService : public QObject {
    Q_OBJECT
public:
    static constexpr const char *serviceName = "org.mpris.MediaPlayer2.sonavia";
    static constexpr const char *objectPath = "/org/mpris/MediaPlayer2";
    static constexpr const char *trackPathPrefix = "/org/mpris/MediaPlayer2/sonavia/track/";

    MprisService(MediaSession *session, Console *console, QString cacheDir, QObject *parent = nullptr);
    ~MprisService() override;

    // Puts the service on the bus. When the bus cannot be reached or the name not owned, prints
    // one console line and returns false; the rest of the app is unaffected.
    bool registerOn(QDBusConnection bus);
    // Takes the service off the bus and removes the cover it published; also done when it goes.
    void withdraw();
    QString registeredName() const { return m_name; }

    QString playbackStatus() const;
    QVariantMap metadata() const { return m_metadata; }
    bool canPlay() const;
    bool canPause() const;
    // The mix's master volume, in [0, 1].
    double volume() const;
    void setVolume(double volume);

    void play();
    void pause();
    void playPause();
    // Whether Quit ends the app (CanQuit): only where the app can outlive its window.
    bool canQuit() const { return m_canQuit; }
    void setCanQuit(bool canQuit);
    void quit();

signals:
    // A media control asked to see the app (MPRIS Raise).
    void raiseRequested();
    // A media control asked the app to end (MPRIS Quit, while canQuit).
    void quitRequested();

private:
    void nowPlayingChanged();
    void commandsChanged();
    void statusChanged();
    void volumeChanged();
    // Adds CanPlay and CanPause to changed when they differ from what was last sent.
    void addCapabilitiesIfChanged(QVariantMap &changed);
    void propertiesChanged(const QString &interface, const QVariantMap &changed);
    QString saveArtwork();

    MediaSession *m_session;
    Console *m_console;
    QString m_cacheDir;
    QString m_artworkFile;
    QVariantMap m_metadata;
    QString m_lastStatus;
    bool m_lastCanPlay = false;
    bool m_lastCanPause = false;
    bool m_canQuit = false;
    QDBusConnection m_bus;
    QString m_name;
};

class MprisRootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes)
public:
    explicit MprisRootAdaptor(MprisService *service)
        : QDBusAbstractAdaptor(service)
        , m_service(service)
    {
    }
    bool canQuit() const { return m_service->canQuit(); }
    bool canRaise() const { return true; }
    bool hasTrackList() const { return false; }
    QString identity() const { return QStringLiteral("Sonavia"); }
    // The launcher's id, as main() gives it to the application.
    QString desktopEntry() const { return QGuiApplication::desktopFileName(); }
    QStringList supportedUriSchemes() const { return {}; }
    QStringList supportedMimeTypes() const { return {}; }
public slots:
    void Raise() { emit m_service->raiseRequested(); }
    void Quit() { m_service->quit(); }

private:
    MprisService *m_service;
};

class MprisPlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(double Rate READ rate WRITE setRate)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(double MinimumRate READ rate)
    Q_PROPERTY(double MaximumRate READ rate)
    Q_PROPERTY(bool CanGoNext READ no)
    Q_PROPERTY(bool CanGoPrevious READ no)
    Q_PROPERTY(bool CanPlay READ canPlay)
    Q_PROPERTY(bool CanPause READ canPause)
    Q_PROPERTY(bool CanSeek READ no)
    Q_PROPERTY(bool CanControl READ yes)
public:
    explicit MprisPlayerAdaptor(MprisService *service)
        : QDBusAbstractAdaptor(service)
        , m_service(service)
    {
    }
    QString playbackStatus() const { return m_service->playbackStatus(); }
    double rate() const { return 1.0; }
    void setRate(double) {} // the sound plays at its own rate only
    QVariantMap metadata() const { return m_service->metadata(); }
    double volume() const { return m_service->volume(); }
    void setVolume(double volume) { m_service->setVolume(volume); }
    qlonglong position() const { return 0; }
    bool no() const { return false; }
    bool yes() const { return true; }
    bool canPlay() const { return m_service->canPlay(); }
    bool canPause() const { return m_service->canPause(); }
public slots:
    void Play() { m_service->play(); }
    void Pause() { m_service->pause(); }
    void PlayPause() { m_service->playPause(); }
    void Stop() { m_service->pause(); }
    void Next() {}
    void Previous() {}
    void Seek(qlonglong) {}
    void SetPosition(const QDBusObjectPath &, qlonglong) {}
    void OpenUri(const QString &) {}
signals:
    void Seeked(qlonglong position);

private:
    MprisService *m_service;
};
