// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <qqmlintegration.h>

class QQuickItem;

// Qt Quick's Tab chain follows the order of an item's children, whatever their places on screen.
// A view that makes its delegates as they are needed (a grid after its model changed) leaves
// them in the order it made them, so Tab would go round them out of order. This puts items back
// in the order they are given, for assistive technologies too.
class TabChain : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Moves each item to just after the one before it in the list, where the two are siblings;
    // null items are passed over. The stacking of siblings that overlap changes with it.
    Q_INVOKABLE static void order(const QList<QQuickItem *> &items);
};
