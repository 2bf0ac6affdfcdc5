// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Mix.h"

#include <QObject>

#include <optional>

class KeyValueStore;

// The named mixes and the last one played, kept in the preferences file as JSON under the keys
// "savedMixes" and "lastMix". What is read back is checked: entries that are not a mix, names
// that are empty or too long, a layer with no id, more than six layers are dropped, and volumes
// are held to [0, 1]; a value that is not JSON reads as no mixes.
class SavedMixes : public QObject {
    Q_OBJECT
public:
    explicit SavedMixes(KeyValueStore *store, QObject *parent = nullptr);

    QList<Mix> mixes() const;
    QStringList names() const;
    std::optional<Mix> mix(const QString &name) const;

    // Keeps a mix under its name (trimmed), over one of the same name. False for a name that
    // is empty or too long, or a mix with no sound or too many.
    bool save(const Mix &mix);
    // False when there is no such mix or the new name is unusable or taken by another.
    bool rename(const QString &from, const QString &to);
    // Removes a mix; the last one removed comes back, at its place, with undoRemove().
    bool remove(const QString &name);
    bool canUndoRemove() const { return m_removed.has_value(); }
    bool undoRemove();
    // The name of the mix undoRemove() would bring back; empty when there is none.
    QString nameAwaitingUndo() const { return m_removed ? m_removed->second.name : QString(); }

    void setLastMix(const Mix &mix);
    std::optional<Mix> lastMix() const;

    static QString cleanName(const QString &name);

signals:
    void changed();
    // Told before the changed() of the rename, so what follows a mix by its name follows it here.
    void renamed(const QString &from, const QString &to);

private:
    void store(const QList<Mix> &mixes);

    KeyValueStore *m_store;
    std::optional<std::pair<qsizetype, Mix>> m_removed;
};
