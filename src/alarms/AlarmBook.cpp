// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmBook.h"

#include "platform/Console.h"
#include "platform/KeyValueStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

// Holds the alarms in memory and mirrors them to one stored string. The constructor fills the list
// once, without a signal; after that put, remove and undoRemove edit the list first and then call
// save, which rewrites the whole array and emits changed. The alarm last removed is held in memory
// only.
const QString AlarmBook::AlarmsKey = QStringLiteral("alarms");
const QString AlarmBook::DroppedLine = QStringLiteral("An alarm could not be read and was left out: %1");

AlarmBook::AlarmBook(KeyValueStore *store, Console *console, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_console(console)
{
    load();
}

void AlarmBook::load()
{
    const std::optional<QString> text = m_store->string(AlarmsKey);
    if (!text)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
    // Text that does not parse gives a null document and ends here too, leaving the list empty and
    // the stored text untouched.
    if (!document.isArray()) {
        m_console->printLine(DroppedLine.arg(QStringLiteral("the list is not a JSON array")));
        return;
    }
    for (const QJsonValue &entry : document.array()) {
        AlarmReading reading = alarmFromJson(entry);
        // The lookup sees the entries accepted so far, so the first of two with the same id is
        // kept. Lookups by id stop at the first match.
        if (reading.alarm && alarm(reading.alarm->id))
            reading = {std::nullopt, QStringLiteral("an id used twice")};
        if (reading.alarm)
            m_alarms.append(*reading.alarm);
        else
            m_console->printLine(DroppedLine.arg(reading.problem));
    }
}

void AlarmBook::save()
{
    QJsonArray entries;
    for (const Alarm &alarm : m_alarms)
        entries.append(alarmToJson(alarm));
    m_store->setString(AlarmsKey, QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact)));
    emit changed();
}

std::optional<Alarm> AlarmBook::alarm(const QString &id) const
{
    for (const Alarm &alarm : m_alarms)
        if (alarm.id == id)
            return alarm;
    return std::nullopt;
}

QString AlarmBook::put(Alarm alarm)
{
    for (Alarm &kept : m_alarms) {
        if (kept.id == alarm.id && !alarm.id.isEmpty()) {
            // An unchanged alarm causes neither a write nor a signal.
            if (kept == alarm)
                return alarm.id;
            kept = alarm;
            save();
            return alarm.id;
        }
    }
    if (alarm.id.isEmpty())
        alarm.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // An alarm with an id not in the list also lands here and keeps that id.
    m_alarms.append(alarm);
    save();
    return alarm.id;
}

bool AlarmBook::remove(const QString &id)
{
    for (qsizetype i = 0; i < m_alarms.size(); ++i) {
        if (m_alarms.at(i).id == id) {
            // There is one place for undo, so this replaces any earlier removal.
            m_removed = Removed{m_alarms.takeAt(i), i};
            save();
            return true;
        }
    }
    return false;
}

bool AlarmBook::undoRemove()
{
    if (!m_removed)
        return false;
    // If the last of three was removed, its index 2 equals the size left, and the insert appends.
    m_alarms.insert(qMin(m_removed->index, m_alarms.size()), m_removed->alarm);
    m_removed.reset();
    save();
    return true;
}
