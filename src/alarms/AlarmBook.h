// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Alarm.h"

#include <QList>
#include <QObject>

#include <optional>

class Console;
class KeyValueStore;

// The person's alarms, kept as one JSON array under "alarms" in the preferences. An entry that
// cannot be read is left out with one console line and the others are kept; it stays in the
// file until the list is next written. The last alarm removed can come back, at its place.
class AlarmBook : public QObject {
    Q_OBJECT
public:
    static const QString AlarmsKey;
    static const QString DroppedLine;

    AlarmBook(KeyValueStore *store, Console *console, QObject *parent = nullptr);

    const QList<Alarm> &alarms() const { return m_alarms; }
    std::optional<Alarm> alarm(const QString &id) const;
    // A new alarm gets a fresh id; one with a known id replaces it in place.
    QString put(Alarm alarm);
    bool remove(const QString &id);
    bool canUndoRemove() const { return m_removed.has_value(); }
    bool undoRemove();

signals:
    void changed();

private:
    void load();
    void save();

    KeyValueStore *m_store;
    Console *m_console;
    QList<Alarm> m_alarms;
    struct Removed {
        Alarm alarm;
        qsizetype index = 0;
    };
    std::optional<Removed> m_removed;
};
