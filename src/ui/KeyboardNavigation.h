// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <qqmlintegration.h>

class QQuickItem;
class QQuickWindow;

// Whether the person is finding their way through a window with the keyboard: true from a key
// press in it until a press of the mouse, a tap or a pen. The focus ring binds to it, so the
// control that has the focus shows it to a keyboard user, while a click that moves the focus
// (choosing a tab, opening the player) leaves no ring behind:
//
//     visible: parent.activeFocus && KeyboardNavigation.active
//
// Attached to any item; it follows the item's window as the item moves between windows.
class KeyboardNavigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Attached property")
    QML_ATTACHED(KeyboardNavigation)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
public:
    explicit KeyboardNavigation(QObject *attachee);
    static KeyboardNavigation *qmlAttachedProperties(QObject *object) { return new KeyboardNavigation(object); }

    bool active() const { return m_active; }

signals:
    void activeChanged();

private:
    void followWindow();
    void update();

    QPointer<QQuickItem> m_item;
    QPointer<QQuickWindow> m_window;
    bool m_active = false;
};
