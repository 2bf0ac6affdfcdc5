// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SleepInhibitor.h"

#include "Console.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

const QString LogindSleepInhibitor::UnavailableLine = QStringLiteral("Sleep inhibitor unavailable: %1");

namespace {

const QString logindService = QStringLiteral("org.freedesktop.login1");
const QString logindPath = QStringLiteral("/org/freedesktop/login1");
const QString managerInterface = QStringLiteral("org.freedesktop.login1.Manager");

} // namespace

LogindSleepInhibitor::LogindSleepInhibitor(std::function<QDBusConnection()> bus, Console *console, QString who,
                                           QString why, QObject *parent)
    : SleepInhibitor(parent)
    , m_connect(std::move(bus))
    , m_console(console)
    , m_who(std::move(who))
    , m_why(std::move(why))
{
}

LogindSleepInhibitor::~LogindSleepInhibitor() = default; // the descriptor closes with m_lock

void LogindSleepInhibitor::hold()
{
    m_wanted = true;
    if (m_lock.isValid() || m_asking)
        return;
    if (!m_bus)
        m_bus = m_connect();
    if (!m_bus->isConnected()) {
        unavailable(m_bus->lastError().isValid() ? m_bus->lastError().message() : QStringLiteral("no system bus"));
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(logindService, logindPath, managerInterface, QStringLiteral("Inhibit"));
    // "block", never "delay": the machine must not suspend at all while a sound plays; "sleep"
    // only, never "idle": the screen may still blank and lock.
    call << QStringLiteral("sleep") << m_who << m_why << QStringLiteral("block");
    m_asking = true;
    auto *watcher = new QDBusPendingCallWatcher(m_bus->asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_asking = false;
        QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
        if (reply.isError()) {
            unavailable(reply.error().message());
            return;
        }
        // Released while the answer was on its way: the descriptor closes with the reply.
        if (!m_wanted)
            return;
        m_lock = reply.value();
        emit lockChanged();
    });
}

void LogindSleepInhibitor::release()
{
    m_wanted = false;
    if (!m_lock.isValid())
        return;
    m_lock = QDBusUnixFileDescriptor();
    emit lockChanged();
}

void LogindSleepInhibitor::unavailable(const QString &reason)
{
    // Playback goes on as it was; the next hold asks again (logind may come back) but the
    // console hears of it only once.
    if (!m_reported) {
        m_reported = true;
        m_console->printLine(UnavailableLine.arg(consoleSafeLine(reason)));
    }
    emit lockChanged();
}
