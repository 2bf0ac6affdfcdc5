// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>

// Helpers for attached types that follow a state of their item's window: the state lives in one
// watcher object per window (a child of it), which every attached object in that window reads.

// The item an attached object belongs to: the attachee itself, or the item that holds it.
inline QQuickItem *nearestItem(QObject *object)
{
    for (; object; object = object->parent()) {
        if (auto *item = qobject_cast<QQuickItem *>(object))
            return item;
    }
    return nullptr;
}

// The window's watcher of type Watcher, made on first use.
template<typename Watcher> Watcher *watcherOf(QQuickWindow *window)
{
    if (auto *watcher = window->findChild<Watcher *>(QString(), Qt::FindDirectChildrenOnly))
        return watcher;
    return new Watcher(window);
}
