// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QQuickItem>
#include <QQuickWindow>

// Finds an item by objectName in the visual tree below root. Items that Loaders load by address
// are visual children only, so QObject::findChild does not reach them.
inline QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

inline QQuickItem *findItem(QObject *window, const QString &name)
{
    auto *quickWindow = qobject_cast<QQuickWindow *>(window);
    return quickWindow ? findItem(quickWindow->contentItem(), name) : nullptr;
}
