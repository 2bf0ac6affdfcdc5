// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TabChain.h"

#include <QQuickItem>

void TabChain::order(const QList<QQuickItem *> &items)
{
    QQuickItem *previous = nullptr;
    for (QQuickItem *item : items) {
        if (!item)
            continue;
        if (previous && previous != item && previous->parentItem() && previous->parentItem() == item->parentItem())
            item->stackAfter(previous);
        previous = item;
    }
}
