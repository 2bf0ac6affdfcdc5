// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmWake.h"

#include "platform/LogCategories.h"
#include "platform/SleepInhibitor.h"

#include <sys/timerfd.h>
#include <unistd.h>

const QString AlarmWake::KeepAwakeKey = QStringLiteral("alarmsKeepAwake");

AlarmWake::AlarmWake(KeyValueStore *store, InhibitorFactory inhibitors, QObject *parent)
    : QObject(parent)
    , m_keepAwake(store, KeepAwakeKey, false)
    , m_inhibitors(std::move(inhibitors))
{
    connect(&m_keepAwake, &StoredSwitch::changed, this, [this] {
        emit keepsAwakeChanged();
        apply();
    });
}

AlarmWake::~AlarmWake()
{
    if (m_timerFd >= 0)
        ::close(m_timerFd);
}

bool AlarmWake::canWakeTheMachine()
{
    const int fd = timerfd_create(CLOCK_REALTIME_ALARM, TFD_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool AlarmWake::holdsInhibitor() const
{
    return m_inhibitor && m_inhibitor->isHeld();
}

void AlarmWake::plan(const QDateTime &now, const QDateTime &nextRing, const QString &timeText)
{
    m_now = now;
    m_next = nextRing;
    //: Why the computer is kept awake, as the system's list of inhibitors shows it.
    m_reason = tr("Alarm at %1").arg(timeText);
    apply();
}

void AlarmWake::apply()
{
    const bool soon = m_next.isValid() && m_now.secsTo(m_next) <= WithinSecs;
    if (soon && keepsAwake()) {
        // A new reason needs a new lock: logind shows the reason it was given.
        if (!m_inhibitor || m_inhibitor->property("why").toString() != m_reason) {
            if (m_inhibitor)
                m_inhibitor->release();
            m_inhibitor = m_inhibitors(m_reason);
            m_inhibitor->setProperty("why", m_reason);
        }
        m_inhibitor->hold();
    } else if (m_inhibitor) {
        m_inhibitor->release();
        m_inhibitor.reset();
    }
    // The wake-up, where the system allows it: armed for the ring, on the real-time clock.
    if (soon && m_timerFd < 0)
        m_timerFd = timerfd_create(CLOCK_REALTIME_ALARM, TFD_CLOEXEC | TFD_NONBLOCK);
    if (m_timerFd < 0)
        return;
    itimerspec when{};
    if (soon) {
        const qint64 ms = m_next.toMSecsSinceEpoch();
        when.it_value.tv_sec = time_t(ms / 1000);
        when.it_value.tv_nsec = long(ms % 1000) * 1000000;
    }
    if (timerfd_settime(m_timerFd, TFD_TIMER_ABSTIME, &when, nullptr) != 0)
        qCWarning(lcAlarms) << "Cannot set the wake-up for the alarm";
}
