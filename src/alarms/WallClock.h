// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Alarm.h"

#include <QDateTime>
#include <QTimeZone>

// When a time of day comes on the wall clock of a time zone, daylight saving included.
namespace WallClock {

// The first moment of that date whose wall-clock reading is at or past time: the earlier of two
// when the clocks go back over it, the moment they jump to when they skip it.
QDateTime firstMomentAt(const QDate &date, const QTime &time, const QTimeZone &zone);

// The alarm's next ring strictly after now, on a date after the one it last rang; invalid for an
// alarm that is off.
QDateTime nextRing(const Alarm &alarm, const QDateTime &now, const QTimeZone &zone);

} // namespace WallClock
