// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmScheduler.h"

#include "AlarmBook.h"
#include "AlarmSnoozes.h"
#include "WallClock.h"

#include "platform/LogCategories.h"

#include <QScopedValueRollback>

AlarmScheduler::AlarmScheduler(AlarmBook *book, AlarmSnoozes *snoozes, Clock *clock, ZoneSource zone, QObject *parent)
    : QObject(parent)
    , m_book(book)
    , m_snoozes(snoozes)
    , m_clock(clock)
    , m_zone(std::move(zone))
{
    // A snooze kept from a run long gone has nothing left to wake: the app was not there to ring it.
    const QDateTime now = m_clock->now();
    m_snoozes->keepOnly([now](const QString &, const QDateTime &moment) {
        return moment.secsTo(now) < std::chrono::seconds(StillRingsWithin).count();
    });
    connect(m_book, &AlarmBook::changed, this, &AlarmScheduler::lookAgain);
    m_wallClockChanges = m_clock->whenWallClockChanges([this] { lookAgain(); });
    // Planned only: a kept snooze already due rings from the clock, once whoever rings it has
    // heard of this scheduler.
    replan();
}

QDateTime AlarmScheduler::nextRing(const QString &id) const
{
    const QDateTime due = m_due.value(id);
    const QDateTime snoozed = m_snoozes->at(id);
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
    m_snoozes->set(id, m_clock->now().addMSecs(minutes.count() * m_snoozeMinute.count()));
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
        const QDateTime snoozed = m_snoozes->at(alarm.id);
        if (snoozed.isValid() && snoozed <= now) {
            m_snoozes->remove(alarm.id);
            // Found late (the app was not running, the computer asleep): as a planned ring.
            if (snoozed.secsTo(now) >= std::chrono::seconds(StillRingsWithin).count())
                emit missed(alarm, snoozed);
            else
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
    m_snoozes->keepOnly([this](const QString &id, const QDateTime &) { return m_book->alarm(id).has_value(); });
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
