// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MprisService.h"

#include "MediaSession.h"
#include "platform/Console.h"
#include "platform/LogCategories.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QUrl>

namespace {
// Bridges the media session and D-Bus in both directions. Calls arriving through the adaptors
// become session commands, and the session's change signals become PropertiesChanged messages on
// the bus. Playback status, capabilities and volume are read from the session when asked for,
// while the metadata is a map kept from the last now-playing change. Session signals are handled
// from construction on, but nothing is sent until registerOn() has succeeded, which a non-empty
// m_name marks.
const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString busUnavailableLine = QStringLiteral("Media controls unavailable: %1");
} // namespace

MprisService::MprisService(MediaSession *session, Console *console, QString cacheDir, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_console(console)
    , m_cacheDir(std::move(cacheDir))
    , m_bus(QString())
{
    // No pointer is kept: the adaptors are children of this object, which deletes them, and
    // registerOn() exports them through ExportAdaptors.
    new MprisRootAdaptor(this);
    new MprisPlayerAdaptor(this);
    // The starting values that later changes are compared with. Without them the first session
    // signal would announce a status that had not changed, since m_lastStatus starts empty.
    m_lastStatus = playbackStatus();
    m_lastCanPlay = canPlay();
    m_lastCanPause = canPause();
    connect(m_session, &MediaSession::nowPlayingChanged, this, &MprisService::nowPlayingChanged);
    connect(m_session, &MediaSession::commandsChanged, this, &MprisService::commandsChanged);
    connect(m_session, &MediaSession::playbackStatusChanged, this, &MprisService::statusChanged);
    connect(m_session, &MediaSession::volumeChanged, this, &MprisService::volumeChanged);
}

double MprisService::volume() const
{
    return m_session->volume();
}

void MprisService::setVolume(double volume)
{
    // Nothing is announced here; Volume goes out on the bus when the session emits volumeChanged.
    m_session->requestVolume(volume);
}

void MprisService::volumeChanged()
{
    propertiesChanged(playerInterface, {{QStringLiteral("Volume"), m_session->volume()}});
}

MprisService::~MprisService()
{
    // Runs while the adaptors still exist, as child objects are deleted later, in QObject's
    // destructor.
    withdraw();
}

void MprisService::withdraw()
{
    // Clearing the name makes a second call harmless and stops further signals. The cover is
    // handled apart from it, because saveArtwork() writes one even when the service was never
    // registered.
    if (!m_name.isEmpty()) {
        m_bus.unregisterObject(QString::fromLatin1(objectPath));
        m_bus.unregisterService(m_name);
        m_name.clear();
    }
    if (!m_artworkFile.isEmpty()) {
        QFile::remove(m_artworkFile);
        m_artworkFile.clear();
    }
}

bool MprisService::registerOn(QDBusConnection bus)
{
    if (!bus.isConnected()) {
        m_console->printLine(busUnavailableLine.arg(bus.lastError().message()));
        return false;
    }
    // The object goes up before the name, so a client that sees the name appear finds the object
    // already there.
    if (!bus.registerObject(QString::fromLatin1(objectPath), this, QDBusConnection::ExportAdaptors)) {
        m_console->printLine(busUnavailableLine.arg(bus.lastError().message()));
        return false;
    }
    // A second instance takes a name of its own, as media controls expect.
    QString name = QString::fromLatin1(serviceName);
    // With process id 4321 the fallback name is org.mpris.MediaPlayer2.sonavia.instance4321.
    if (!bus.registerService(name)) {
        name += QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid());
        qCDebug(lcMpris) << "The name" << serviceName << "is taken; trying" << name;
        if (!bus.registerService(name)) {
            m_console->printLine(busUnavailableLine.arg(bus.lastError().message()));
            // m_name is still empty here, so withdraw() would not take the object down later.
            bus.unregisterObject(QString::fromLatin1(objectPath));
            return false;
        }
    }
    m_bus = bus;
    m_name = name;
    return true;
}

QString MprisService::playbackStatus() const
{
    switch (m_session->playbackStatus()) {
    case PlaybackStatus::Playing:
        return QStringLiteral("Playing");
    case PlaybackStatus::Paused:
        return QStringLiteral("Paused");
    case PlaybackStatus::Stopped:
        break;
    }
    return QStringLiteral("Stopped");
}

bool MprisService::canPlay() const
{
    return m_session->canPlay();
}

bool MprisService::canPause() const
{
    return m_session->canPause();
}

namespace {
// A refusal leaves just a debug line; the D-Bus caller gets no error.
void logRefused(const char *command, RemoteCommandStatus status, const QString &playbackStatus)
{
    if (status != RemoteCommandStatus::Success)
        qCDebug(lcMpris) << command << "refused while" << playbackStatus;
}
} // namespace

void MprisService::play()
{
    logRefused("Play", m_session->sendPlay(), playbackStatus());
}

void MprisService::pause()
{
    logRefused("Pause", m_session->sendPause(), playbackStatus());
}

void MprisService::playPause()
{
    logRefused("PlayPause", m_session->sendPlayPause(), playbackStatus());
}

// Returns the new cover's path, or an empty string when there is none to publish. The previous
// file is deleted first, so at most one recorded cover exists. Process id 4321 and publication 7
// give cover-4321-7.jpg; the id keeps two instances sharing the folder from overwriting each
// other.
QString MprisService::saveArtwork()
{
    if (!m_artworkFile.isEmpty()) {
        QFile::remove(m_artworkFile);
        m_artworkFile.clear();
    }
    const auto &info = m_session->nowPlaying();
    if (!info || info->artwork.isNull())
        return {};
    if (m_cacheDir.isEmpty() || !QDir().mkpath(m_cacheDir)) {
        qCDebug(lcMpris) << "No folder for the cover, published without art:" << m_cacheDir;
        return {};
    }
    // A new name for each picture: media controls cache pictures by their address.
    const QString file = QDir(m_cacheDir)
                             .filePath(QStringLiteral("cover-%1-%2.jpg")
                                           .arg(QCoreApplication::applicationPid())
                                           .arg(m_session->publication()));
    if (!info->artwork.save(file, "JPG", 90)) {
        qCDebug(lcMpris) << "The cover could not be saved, published without art:" << file;
        return {};
    }
    m_artworkFile = file;
    return file;
}

void MprisService::nowPlayingChanged()
{
    // Built afresh each time, so when nothing is playing an empty map replaces the old title and
    // cover.
    QVariantMap metadata;
    const auto &info = m_session->nowPlaying();
    if (info) {
        // Wrapped as an object path because MPRIS gives the track id that D-Bus type, not a plain
        // string.
        metadata.insert(QStringLiteral("mpris:trackid"),
                        QVariant::fromValue(QDBusObjectPath(QString::fromLatin1(trackPathPrefix) +
                                                            QString::number(m_session->publication()))));
        metadata.insert(QStringLiteral("xesam:title"), info->title);
    }
    const QString artwork = saveArtwork();
    if (!artwork.isEmpty())
        metadata.insert(QStringLiteral("mpris:artUrl"), QUrl::fromLocalFile(artwork).toString());
    // Stored before the signal, so a client that answers it by reading Metadata gets the same map.
    m_metadata = metadata;
    propertiesChanged(playerInterface, {{QStringLiteral("Metadata"), m_metadata}});
}

void MprisService::commandsChanged()
{
    QVariantMap changed;
    addCapabilitiesIfChanged(changed);
    if (!changed.isEmpty())
        propertiesChanged(playerInterface, changed);
}

void MprisService::statusChanged()
{
    QVariantMap changed;
    const QString status = playbackStatus();
    if (status != m_lastStatus) {
        m_lastStatus = status;
        changed.insert(QStringLiteral("PlaybackStatus"), status);
    }
    // Status and capabilities that change together travel in one message.
    addCapabilitiesIfChanged(changed);
    if (!changed.isEmpty())
        propertiesChanged(playerInterface, changed);
}

void MprisService::addCapabilitiesIfChanged(QVariantMap &changed)
{
    // If the last values were true and true and the session now answers true and false, only
    // CanPause is added.
    if (canPlay() != m_lastCanPlay) {
        m_lastCanPlay = canPlay();
        changed.insert(QStringLiteral("CanPlay"), m_lastCanPlay);
    }
    if (canPause() != m_lastCanPause) {
        m_lastCanPause = canPause();
        changed.insert(QStringLiteral("CanPause"), m_lastCanPause);
    }
}

void MprisService::propertiesChanged(const QString &interface, const QVariantMap &changed)
{
    if (m_name.isEmpty())
        return;
    // Sent by hand, as Qt's adaptors do not emit PropertiesChanged for their properties.
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(objectPath), propertiesInterface,
                                                     QStringLiteral("PropertiesChanged"));
    // The last argument lists properties invalidated without a value; it is empty because the new
    // values are sent along.
    signal << interface << changed << QStringList();
    if (!m_bus.send(signal))
        qCDebug(lcMpris) << "PropertiesChanged not sent:" << m_bus.lastError().message();
}

void MprisService::setCanQuit(bool canQuit)
{
    if (m_canQuit == canQuit)
        return;
    m_canQuit = canQuit;
    // CanQuit belongs to the root interface, not to the player one used elsewhere.
    propertiesChanged(QStringLiteral("org.mpris.MediaPlayer2"), {{QStringLiteral("CanQuit"), canQuit}});
}

void MprisService::quit()
{
    // A client may call Quit without looking at CanQuit, so the flag is checked again here.
    if (m_canQuit)
        emit quitRequested();
}
