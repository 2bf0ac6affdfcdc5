// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmScheduler.h"

#include "AlarmBook.h"
#include "WallClock.h"

#include "platform/LogCategories.h"

#include <QScopedValueRollback>

AlarmScheduler::AlarmScheduler(AlarmBook *book, Clock *clock, ZoneSource zone, QObject *parent)
    : QObject(parent)
    , m_book(book)
    , m_clock(clock)
    , m_zone(std::move(zone))
{
    connect(m_book, &AlarmBook::changed, this, &AlarmScheduler::lookAgain);
    lookAgain();
}

QDateTime AlarmScheduler::nextRing(const QString &id) const
{
    const QDateTime due = m_due.value(id);
    const QDateTime snoozed = m_snoozed.value(id);
    if (!snoozed.isValid())
        return due;
    return due.isValid() && due < snoozed ? due : snoozed;
}

QDateTime AlarmScheduler::nextRing(QString *id) const
{
    QDateTime earliest;
    for (const Alarm &alarm : m_book->alarms()) {
        const QDateTime ring = nextRing(alarm.id);
        if (ring.isValid() && (!earliest.isValid() || ring < earliest)) {
            earliest = ring;
            if (id)
                *id = alarm.id;
        }
    }
    return earliest;
}

void AlarmScheduler::snooze(const QString &id, std::chrono::minutes minutes)
{
    if (!m_book->alarm(id))
        return;
    m_snoozed.insert(id, m_clock->now().addSecs(std::chrono::seconds(minutes).count()));
    arm();
    emit planChanged();
}

void AlarmScheduler::lookAgain()
{
    check();
}

void AlarmScheduler::check()
{
    // A ring writes the book, whose change calls here again: the plan at the end covers it.
    if (m_checking)
        return;
    const QScopedValueRollback<bool> checking(m_checking, true);
    const QDateTime now = m_clock->now();
    const QTimeZone zone = m_zone();
    // What is due first: a ring changes the book (its date, a single alarm turned off), which
    // comes back here through changed(); the plan below then starts from the book as it is.
    const QList<Alarm> alarms = m_book->alarms();
    for (const Alarm &alarm : alarms) {
        const QDateTime due = m_due.value(alarm.id);
        const QDateTime snoozed = m_snoozed.value(alarm.id);
        if (snoozed.isValid() && snoozed <= now) {
            m_snoozed.remove(alarm.id);
            emit ringing(alarm, snoozed);
        }
        if (!due.isValid() || due > now || !alarm.enabled)
            continue;
        m_due.remove(alarm.id);
        Alarm rung = alarm;
        rung.lastRung = due.toTimeZone(zone).date();
        if (rung.isOnce())
            rung.enabled = false;
        const bool late = due.secsTo(now) >= std::chrono::seconds(StillRingsWithin).count();
        qCInfo(lcAlarms) << "Alarm" << alarm.id << (late ? "missed, due" : "rings, due") << due;
        // Emitted before the book changes, so a ring's handlers see the alarm as it was set.
        if (late)
            emit missed(alarm, due);
        else
            emit ringing(alarm, due);
        m_book->put(rung);
    }
    replan();
}

void AlarmScheduler::replan()
{
    const QDateTime now = m_clock->now();
    const QTimeZone zone = m_zone();
    QHash<QString, QDateTime> due;
    for (const Alarm &alarm : m_book->alarms()) {
        const QDateTime ring = WallClock::nextRing(alarm, now, zone);
        if (ring.isValid())
            due.insert(alarm.id, ring);
    }
    for (auto it = m_snoozed.begin(); it != m_snoozed.end();) {
        it = m_book->alarm(it.key()) ? std::next(it) : m_snoozed.erase(it);
    }
    const bool moved = due != m_due;
    m_due = due;
    arm();
    if (moved)
        emit planChanged();
}

void AlarmScheduler::arm()
{
    const QDateTime next = nextRing();
    if (!next.isValid()) {
        m_timer.cancel();
        return;
    }
    const qint64 untilMs = qMax<qint64>(0, m_clock->now().msecsTo(next));
    const qint64 waitMs = qMin<qint64>(untilMs, std::chrono::milliseconds(LookAgainWithin).count());
    m_timer = m_clock->singleShot(std::chrono::milliseconds(waitMs), [this] { check(); });
}
