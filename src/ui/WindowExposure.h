// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <qqmlintegration.h>

class QQuickItem;
class QQuickWindow;
class QWindow;

// Whether anything of a window can be seen: false while it is hidden, minimised, unmapped or
// wholly covered (the window system then stops sending it exposure). Attached to any item, so
// every animation, timer and view binds to one flag instead of checking the window itself:
//
//     SequentialAnimation { running: playing && WindowExposure.exposed; ... }
//
// The flag follows the item's window as the item moves between windows; an item in no window
// is not seen.
class WindowExposure : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Attached property")
    QML_ATTACHED(WindowExposure)
    Q_PROPERTY(bool exposed READ exposed NOTIFY exposedChanged)
public:
    explicit WindowExposure(QObject *attachee);
    static WindowExposure *qmlAttachedProperties(QObject *object) { return new WindowExposure(object); }

    bool exposed() const { return m_exposed; }
    // Whether the window shows anything now, by the window system's word.
    static bool isShown(const QWindow *window);

signals:
    void exposedChanged();

private:
    void followWindow();
    void update();

    QPointer<QQuickItem> m_item;
    QPointer<QQuickWindow> m_window;
    bool m_exposed = false;
};
