// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StoredSwitch.h"

#include "KeyValueStore.h"

// Holds no copy of the value: reads go to the store, and the store's signal, filtered by key,
// drives changed(), so set() emits nothing itself.
StoredSwitch::StoredSwitch(KeyValueStore *store, QString key, bool fallback, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_key(std::move(key))
    , m_fallback(fallback)
{
    connect(m_store, &KeyValueStore::valueChanged, this, [this](const QString &changedKey) {
        if (changedKey == m_key)
            emit changed();
    });
}

bool StoredSwitch::isOn() const
{
    return m_store->boolean(m_key, m_fallback);
}

void StoredSwitch::set(bool on)
{
    // Compared with the fallback too, so setting an unstored key to its default writes nothing.
    if (on != isOn())
        m_store->setBoolean(m_key, on);
}
