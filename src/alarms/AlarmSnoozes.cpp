// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmSnoozes.h"

#include "platform/Console.h"
#include "platform/KeyValueStore.h"

#include <QJsonDocument>
#include <QJsonObject>

// The map in memory is the working copy of the snoozes. It is filled from the store once, at
// construction, and a change made through set, remove or keepOnly rewrites the whole stored entry
// before the call returns. An entry that load leaves out stays in the store until the next such
// write.
const QString AlarmSnoozes::SnoozedKey = QStringLiteral("alarmsSnoozed");
const QString AlarmSnoozes::DroppedLine = QStringLiteral("A snoozed alarm could not be read and was left out: %1");

AlarmSnoozes::AlarmSnoozes(KeyValueStore *store, Console *console)
    : m_store(store)
    , m_console(console)
{
    load();
}

void AlarmSnoozes::set(const QString &id, const QDateTime &moment)
{
    // Kept in UTC, so a later change of time zone cannot move it: 07:05 at UTC+2 is stored as
    // 05:05 with a Z.
    m_snoozed.insert(id, moment.toUTC());
    save();
}

void AlarmSnoozes::remove(const QString &id)
{
    if (m_snoozed.remove(id))
        save();
}

void AlarmSnoozes::keepOnly(const std::function<bool(const QString &, const QDateTime &)> &keep)
{
    // The loop can only erase, so an equal size means nothing changed and the write is spared. The
    // predicate must not change the snoozes itself, as the iterator is live while it runs.
    const qsizetype before = m_snoozed.size();
    for (auto it = m_snoozed.begin(); it != m_snoozed.end();)
        it = keep(it.key(), it.value()) ? std::next(it) : m_snoozed.erase(it);
    if (m_snoozed.size() != before)
        save();
}

void AlarmSnoozes::load()
{
    const std::optional<QString> text = m_store->string(SnoozedKey);
    if (!text)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
    if (!document.isObject()) {
        m_console->printLine(DroppedLine.arg(QStringLiteral("not a JSON object")));
        return;
    }
    const QJsonObject stored = document.object();
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        // A value that is not a string reads as an empty one, gives an invalid moment and is
        // dropped below.
        const QDateTime moment = QDateTime::fromString(it.value().toString(), Qt::ISODateWithMs);
        if (it.key().isEmpty() || !moment.isValid()) {
            m_console->printLine(DroppedLine.arg(it.key()));
            continue;
        }
        m_snoozed.insert(it.key(), moment.toUTC());
    }
}

void AlarmSnoozes::save()
{
    // No snoozes means no key at all, which load takes as a normal start without a console line.
    if (m_snoozed.isEmpty()) {
        m_store->remove(SnoozedKey);
        return;
    }
    QJsonObject stored;
    for (auto it = m_snoozed.cbegin(); it != m_snoozed.cend(); ++it)
        stored.insert(it.key(), it.value().toString(Qt::ISODateWithMs));
    m_store->setString(SnoozedKey, QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact)));
}
