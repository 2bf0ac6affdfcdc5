// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>

class QJsonObject;
class QJsonValue;

// One wake-up: a time of day on the wall clock, once or on chosen weekdays, with what plays (a
// sound by id or a saved mix by name), how long it takes to rise from silence and how loud it
// ends.
struct Alarm {
    static constexpr int DefaultFadeMinutes = 10;
    static QList<int> fadeChoices() { return {1, 5, 10, 15, 30}; }

    QString id;
    QTime time{7, 0};
    // Qt::DayOfWeek values (1 Monday ... 7 Sunday); empty rings once.
    QList<int> weekdays;
    QString soundId;
    QString mixName;
    int fadeMinutes = DefaultFadeMinutes;
    // A slider position in [0, 1], as the mix's volumes are.
    double volume = 0.7;
    bool enabled = true;
    // The wall-clock date of the last ring, so the hour the clocks go back never rings it twice.
    QDate lastRung;

    bool isOnce() const { return weekdays.isEmpty(); }
    bool ringsOn(const QDate &date) const { return isOnce() || weekdays.contains(date.dayOfWeek()); }
    friend bool operator==(const Alarm &, const Alarm &) = default;
};

// The stored form. What is read is checked: a time that is not "HH:mm", an unknown weekday, a fade
// not among the choices, a volume outside [0, 1], no sound and no mix, or a missing id reads as
// nothing, with the reason.
QJsonObject alarmToJson(const Alarm &alarm);
struct AlarmReading {
    std::optional<Alarm> alarm;
    QString problem;
};
AlarmReading alarmFromJson(const QJsonValue &value);
