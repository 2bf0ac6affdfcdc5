// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class KeyValueStore;

// An on/off preference under one key of the store: read with its default, written only when it
// changes, and changed() sent whenever the key changes, through this switch or any other writer
// (a view bound to the key sees it at once).
class StoredSwitch : public QObject {
    Q_OBJECT
public:
    StoredSwitch(KeyValueStore *store, QString key, bool fallback, QObject *parent = nullptr);

    bool isOn() const;
    void set(bool on);

signals:
    void changed();

private:
    KeyValueStore *m_store;
    QString m_key;
    bool m_fallback;
};
