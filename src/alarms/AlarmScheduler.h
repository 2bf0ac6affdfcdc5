// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Alarm.h"

#include "platform/Clock.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QTimeZone>

#include <chrono>
#include <functional>

class AlarmBook;
class AlarmSnoozes;

// Keeps each alarm's next ring and rings it. A ring is planned as a moment (UTC) from the
// alarm's time of day on the wall clock of the current time zone. The clock is looked at again
// at once when the system clock is set or the time zone changes (the Clock says so), after a
// resume, and otherwise at most a minute apart, should a change go unannounced. A planned moment
// that has passed still
// rings: never twice for one date (the date of the last ring is kept with the alarm), and when
// it is found late by less than half an hour, it rings as it is found; later, it is missed. A
// snooze is kept with the preferences and comes back after a restart, under the same rule.
class AlarmScheduler : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::minutes StillRingsWithin{30};
    static constexpr std::chrono::seconds LookAgainWithin{60};
    using ZoneSource = std::function<QTimeZone()>;

    AlarmScheduler(AlarmBook *book, AlarmSnoozes *snoozes, Clock *clock, ZoneSource zone, QObject *parent = nullptr);

    // The next ring of this alarm (a snooze included); invalid when it has none.
    QDateTime nextRing(const QString &id) const;
    // The earliest ring of all, with its alarm's id.
    QDateTime nextRing(QString *id = nullptr) const;

    // Rings this alarm again in so many minutes.
    void snooze(const QString &id, std::chrono::minutes minutes);
    // How long a snooze of a minute lasts: a minute, unless a test shortens it.
    void setSnoozeMinute(std::chrono::milliseconds length) { m_snoozeMinute = length; }
    // Looks at the clock now: after a resume, or when told the clock or the time zone changed.
    void lookAgain();

signals:
    // The ring's planned moment; the fade starts now.
    void ringing(const Alarm &alarm, const QDateTime &due);
    void missed(const Alarm &alarm, const QDateTime &due);
    // A next ring moved (a new plan, an edit, a ring, a snooze).
    void planChanged();

private:
    void check();
    void replan();
    void arm();

    AlarmBook *m_book;
    AlarmSnoozes *m_snoozes;
    Clock *m_clock;
    ZoneSource m_zone;
    QHash<QString, QDateTime> m_due;
    std::chrono::milliseconds m_snoozeMinute{std::chrono::minutes(1)};
    TimerHandle m_timer;
    TimerHandle m_wallClockChanges;
    bool m_checking = false;
};
