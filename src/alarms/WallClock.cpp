// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WallClock.h"

namespace WallClock {

QDateTime firstMomentAt(const QDate &date, const QTime &time, const QTimeZone &zone)
{
    // A day has at most one change of offset: the offsets either side of it are all it can have.
    const QDateTime wall(date, time, Qt::UTC);
    QDateTime best;
    for (const QDateTime &probe : {wall.addDays(-1), wall.addDays(1)}) {
        const QDateTime moment = wall.addSecs(-zone.offsetFromUtc(probe));
        const QDateTime local = moment.toTimeZone(zone);
        if (local.date() == date && local.time() == time && (!best.isValid() || moment < best))
            best = moment;
    }
    if (best.isValid())
        return best;
    // Skipped: the clocks jumped over this time of day, at the change that falls on this date.
    const QTimeZone::OffsetData change = zone.nextTransition(wall.addDays(-1));
    return change.atUtc.toUTC();
}

QDateTime nextRing(const Alarm &alarm, const QDateTime &now, const QTimeZone &zone)
{
    if (!alarm.enabled)
        return {};
    const QDate today = now.toTimeZone(zone).date();
    // A week and a day covers every weekday even when today's time has passed.
    for (QDate date = today.addDays(-1); date <= today.addDays(8); date = date.addDays(1)) {
        if (!alarm.ringsOn(date) || (alarm.lastRung.isValid() && date <= alarm.lastRung))
            continue;
        const QDateTime moment = firstMomentAt(date, alarm.time, zone);
        if (moment > now)
            return moment;
    }
    return {};
}

} // namespace WallClock
