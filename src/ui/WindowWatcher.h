// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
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

// Points an attached flag at its item's current window: leaves the old window's watcher, listens
// to the new one's changed() with update, and updates the flag once. Called when the item's
// window changes.
template<typename Watcher, typename Flag>
void followWindow(const QQuickItem *item, QPointer<QQuickWindow> &window, Flag *flag, void (Flag::*update)())
{
    QQuickWindow *current = item ? item->window() : nullptr;
    if (current != window) {
        if (window)
            QObject::disconnect(watcherOf<Watcher>(window), nullptr, flag, nullptr);
        window = current;
        if (window)
            QObject::connect(watcherOf<Watcher>(window), &Watcher::changed, flag, update);
    }
    (flag->*update)();
}
