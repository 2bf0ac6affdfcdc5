// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MprisService.h"

#include "AudioPlayer.h"
#include "MediaSession.h"
#include "platform/Console.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QUrl>

namespace {
const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString busUnavailableLine = QStringLiteral("Media controls unavailable: %1");
} // namespace

MprisService::MprisService(MediaSession *session, AudioPlayer *player, Console *console, QString cacheDir,
                           QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_player(player)
    , m_console(console)
    , m_cacheDir(std::move(cacheDir))
    , m_bus(QString())
{
    new MprisRootAdaptor(this);
    new MprisPlayerAdaptor(this);
    m_lastStatus = playbackStatus();
    connect(m_session, &MediaSession::nowPlayingChanged, this, &MprisService::nowPlayingChanged);
    connect(m_session, &MediaSession::commandsChanged, this, &MprisService::commandsChanged);
    connect(m_player, &AudioPlayer::isPlayingChanged, this, &MprisService::statusChanged);
    connect(m_player, &AudioPlayer::playerChanged, this, &MprisService::statusChanged);
}

MprisService::~MprisService()
{
    if (!m_name.isEmpty()) {
        m_bus.unregisterObject(QString::fromLatin1(objectPath));
        m_bus.unregisterService(m_name);
    }
    if (!m_artworkFile.isEmpty())
        QFile::remove(m_artworkFile);
}

bool MprisService::registerOn(QDBusConnection bus)
{
    if (!bus.isConnected()) {
        m_console->printLine(busUnavailableLine.arg(bus.lastError().message()));
        return false;
    }
    if (!bus.registerObject(QString::fromLatin1(objectPath), this, QDBusConnection::ExportAdaptors)) {
        m_console->printLine(busUnavailableLine.arg(bus.lastError().message()));
        return false;
    }
    // A second instance takes a name of its own, as media controls expect.
    QString name = QString::fromLatin1(serviceName);
    if (!bus.registerService(name)) {
        name += QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid());
        if (!bus.registerService(name)) {
            m_console->printLine(busUnavailableLine.arg(bus.lastError().message()));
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
    if (m_player->isPlaying())
        return QStringLiteral("Playing");
    return m_player->player()->currentItem().isEmpty() ? QStringLiteral("Stopped") : QStringLiteral("Paused");
}

bool MprisService::canPlay() const
{
    return m_session->playEnabled();
}

bool MprisService::canPause() const
{
    return m_session->pauseEnabled();
}

void MprisService::play()
{
    m_session->sendPlay();
}

void MprisService::pause()
{
    m_session->sendPause();
}

void MprisService::playPause()
{
    if (m_player->isPlaying())
        m_session->sendPause();
    else
        m_session->sendPlay();
}

QString MprisService::saveArtwork()
{
    if (!m_artworkFile.isEmpty()) {
        QFile::remove(m_artworkFile);
        m_artworkFile.clear();
    }
    const auto &info = m_session->nowPlaying();
    if (!info || info->artwork.isNull() || m_cacheDir.isEmpty() || !QDir().mkpath(m_cacheDir))
        return {};
    // A new name for each picture: media controls cache pictures by their address.
    const QString file = QDir(m_cacheDir)
                             .filePath(QStringLiteral("cover-%1-%2.jpg")
                                           .arg(QCoreApplication::applicationPid())
                                           .arg(m_session->publication()));
    if (!info->artwork.save(file, "JPG", 90))
        return {};
    m_artworkFile = file;
    return file;
}

void MprisService::nowPlayingChanged()
{
    QVariantMap metadata;
    const auto &info = m_session->nowPlaying();
    if (info) {
        metadata.insert(QStringLiteral("mpris:trackid"),
                        QVariant::fromValue(QDBusObjectPath(QString::fromLatin1(trackPathPrefix) +
                                                            QString::number(m_session->publication()))));
        metadata.insert(QStringLiteral("xesam:title"), info->title);
    }
    const QString artwork = saveArtwork();
    if (!artwork.isEmpty())
        metadata.insert(QStringLiteral("mpris:artUrl"), QUrl::fromLocalFile(artwork).toString());
    m_metadata = metadata;
    propertiesChanged(playerInterface, {{QStringLiteral("Metadata"), m_metadata}});
}

void MprisService::commandsChanged()
{
    propertiesChanged(playerInterface,
                      {{QStringLiteral("CanPlay"), canPlay()}, {QStringLiteral("CanPause"), canPause()}});
}

void MprisService::statusChanged()
{
    const QString status = playbackStatus();
    if (status == m_lastStatus)
        return;
    m_lastStatus = status;
    propertiesChanged(playerInterface, {{QStringLiteral("PlaybackStatus"), status}});
}

void MprisService::propertiesChanged(const QString &interface, const QVariantMap &changed)
{
    if (m_name.isEmpty())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(objectPath), propertiesInterface,
                                                     QStringLiteral("PropertiesChanged"));
    signal << interface << changed << QStringList();
    m_bus.send(signal);
}
