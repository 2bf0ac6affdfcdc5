// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WallClockWatch.h"

#include "LogCategories.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>

#include <cerrno>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

const QString ZoneFile = QStringLiteral("/etc/localtime");

// Which zone /etc/localtime names, and its rules: a link moved to another zone, or a file
// copied over it, reads differently.
QByteArray zoneIdentity()
{
    QFile file(ZoneFile);
    QByteArray identity = QFileInfo(ZoneFile).symLinkTarget().toUtf8();
    if (file.open(QIODevice::ReadOnly))
        identity += '\n' + file.readAll();
    return identity;
}

} // namespace

WallClockWatch::WallClockWatch(Clock::Callback callback)
    : m_callback(std::move(callback))
{
    m_timerFd = timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC | TFD_NONBLOCK);
    if (m_timerFd >= 0 && armTimer()) {
        m_timerNotifier = new QSocketNotifier(qintptr(m_timerFd), QSocketNotifier::Read, this);
        connect(m_timerNotifier, &QSocketNotifier::activated, this, &WallClockWatch::timerReadable);
    } else {
        qCWarning(lcAlarms) << "Cannot watch the wall clock for changes; they are noticed later";
    }
    m_zone = zoneIdentity();
    m_files = new QFileSystemWatcher(this);
    // The folder too: a file put in place of the link leaves the watch on the old one.
    m_files->addPath(QFileInfo(ZoneFile).absolutePath());
    if (QFileInfo::exists(ZoneFile))
        m_files->addPath(ZoneFile);
    connect(m_files, &QFileSystemWatcher::fileChanged, this, &WallClockWatch::zoneFileMayHaveChanged);
    connect(m_files, &QFileSystemWatcher::directoryChanged, this, &WallClockWatch::zoneFileMayHaveChanged);
}

WallClockWatch::~WallClockWatch()
{
    if (m_timerFd >= 0)
        ::close(m_timerFd);
}

void WallClockWatch::stop()
{
    m_watching = false;
    if (m_timerNotifier)
        m_timerNotifier->setEnabled(false);
    m_files->disconnect(this);
}

bool WallClockWatch::armTimer()
{
    // An absolute timer far ahead: only a set of the clock ever wakes it.
    itimerspec far{};
    far.it_value.tv_sec = std::time(nullptr) + time_t(365) * 24 * 3600;
    return timerfd_settime(m_timerFd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &far, nullptr) == 0;
}

void WallClockWatch::timerReadable()
{
    quint64 expirations = 0;
    const bool set = ::read(m_timerFd, &expirations, sizeof expirations) < 0 && errno == ECANCELED;
    armTimer();
    if (set) {
        qCInfo(lcAlarms) << "The wall clock was set";
        tell();
    }
}

void WallClockWatch::zoneFileMayHaveChanged()
{
    if (QFileInfo::exists(ZoneFile) && !m_files->files().contains(ZoneFile))
        m_files->addPath(ZoneFile);
    QByteArray zone = zoneIdentity();
    if (zone == m_zone)
        return;
    m_zone = std::move(zone);
    qCInfo(lcAlarms) << "The time zone changed";
    tell();
}

void WallClockWatch::tell()
{
    if (!m_watching)
        return;
    // A copy: the callback may stop, and so end, this very watch.
    auto callback = m_callback;
    callback();
}
