// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include <functional>

class Console;
class KeyValueStore;

// The snoozed alarms' next rings, kept in the preferences under "alarmsSnoozed" (a JSON object of
// alarm id to its moment, UTC to the millisecond) so that a snooze outlives a restart. What
// cannot be read is dropped with one console line; the scheduler decides what is stale.
class AlarmSnoozes {
public:
    static const QString SnoozedKey;
    static const QString DroppedLine;

    AlarmSnoozes(KeyValueStore *store, Console *console);

    const QHash<QString, QDateTime> &all() const { return m_snoozed; }
    QDateTime at(const QString &id) const { return m_snoozed.value(id); }
    void set(const QString &id, const QDateTime &moment);
    void remove(const QString &id);
    // Drops every snooze the predicate refuses.
    void keepOnly(const std::function<bool(const QString &id, const QDateTime &moment)> &keep);

private:
    void load();
    void save();

    KeyValueStore *m_store;
    Console *m_console;
    QHash<QString, QDateTime> m_snoozed;
};
