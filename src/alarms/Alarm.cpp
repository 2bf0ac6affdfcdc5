// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Alarm.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Turns an alarm into the JSON object kept in the preferences and back. Writing takes the alarm as
// it is, while reading checks the fields in turn and stops at the first that fails, giving a
// reason in place of an alarm. Both directions share the same keys and one time format, so a
// change on one side needs the same change on the other, or alarms already stored stop reading.
const QString TimeFormat = QStringLiteral("HH:mm");

AlarmReading problem(const QString &text)
{
    return {std::nullopt, text};
}

} // namespace

QJsonObject alarmToJson(const Alarm &alarm)
{
    QJsonObject object;
    object.insert(QStringLiteral("id"), alarm.id);
    object.insert(QStringLiteral("time"), alarm.time.toString(TimeFormat));
    QJsonArray days;
    for (int day : alarm.weekdays)
        days.append(day);
    object.insert(QStringLiteral("weekdays"), days);
    if (!alarm.soundId.isEmpty())
        object.insert(QStringLiteral("sound"), alarm.soundId);
    if (!alarm.mixName.isEmpty())
        object.insert(QStringLiteral("mix"), alarm.mixName);
    object.insert(QStringLiteral("fadeMinutes"), alarm.fadeMinutes);
    object.insert(QStringLiteral("volume"), alarm.volume);
    object.insert(QStringLiteral("on"), alarm.enabled);
    if (alarm.lastRung.isValid())
        object.insert(QStringLiteral("lastRung"), alarm.lastRung.toString(Qt::ISODate));
    return object;
}

AlarmReading alarmFromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return problem(QStringLiteral("not an object"));
    const QJsonObject object = value.toObject();
    Alarm alarm;
    alarm.id = object.value(QStringLiteral("id")).toString();
    if (alarm.id.isEmpty())
        return problem(QStringLiteral("no id"));
    alarm.time = QTime::fromString(object.value(QStringLiteral("time")).toString(), TimeFormat);
    if (!alarm.time.isValid())
        return problem(QStringLiteral("no time of day"));
    for (const QJsonValue &day : object.value(QStringLiteral("weekdays")).toArray()) {
        const int number = day.toInt(0);
        // Anything that is not a whole number, such as "2" or 2.5, comes out of toInt as 0 and is
        // refused here with the whole alarm.
        if (number < 1 || number > 7)
            return problem(QStringLiteral("a weekday out of range"));
        if (!alarm.weekdays.contains(number))
            alarm.weekdays.append(number);
    }
    // With repeats dropped and the order fixed, [5, 1, 5] reads as [1, 5]; comparing two alarms
    // compares these lists in order.
    std::sort(alarm.weekdays.begin(), alarm.weekdays.end());
    alarm.soundId = object.value(QStringLiteral("sound")).toString();
    alarm.mixName = object.value(QStringLiteral("mix")).toString();
    // Equal emptiness means both are missing or both are set, and either case is refused.
    if (alarm.soundId.isEmpty() == alarm.mixName.isEmpty())
        return problem(QStringLiteral("neither one sound nor one mix"));
    alarm.fadeMinutes = object.value(QStringLiteral("fadeMinutes")).toInt(0);
    if (!Alarm::fadeChoices().contains(alarm.fadeMinutes))
        return problem(QStringLiteral("a fade that is not offered"));
    alarm.volume = object.value(QStringLiteral("volume")).toDouble(-1);
    // A missing volume arrives as -1 and fails here.
    if (!(alarm.volume >= 0.0 && alarm.volume <= 1.0))
        return problem(QStringLiteral("a volume out of range"));
    alarm.enabled = object.value(QStringLiteral("on")).toBool(true);
    // A missing or unreadable date is no error: it leaves an invalid date, which alarmToJson does
    // not write.
    alarm.lastRung = QDate::fromString(object.value(QStringLiteral("lastRung")).toString(), Qt::ISODate);
    return {alarm, {}};
}
