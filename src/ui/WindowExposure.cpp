// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowExposure.h"

#include "WindowWatcher.h"

#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// One per window, a child of it: turns its exposure events into a signal that every attached
// flag in the window listens to.
class ExposureWatcher final : public QObject {
    Q_OBJECT
public:
    explicit ExposureWatcher(QQuickWindow *window)
        : QObject(window)
    {
        window->installEventFilter(this);
        connect(window, &QWindow::visibilityChanged, this, &ExposureWatcher::changed);
    }
signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Expose events come when the window is shown, unmapped, covered or uncovered; the
        // window's own state is up to date once it has handled them, hence queued.
        if (event->type() == QEvent::Expose)
            QMetaObject::invokeMethod(this, &ExposureWatcher::changed, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

WindowExposure::WindowExposure(QObject *attachee)
    : QObject(attachee)
    , m_item(nearestItem(attachee))
{
    if (m_item)
        connect(m_item, &QQuickItem::windowChanged, this, &WindowExposure::followWindow);
    followWindow();
}

bool WindowExposure::isShown(const QWindow *window)
{
    return window && window->isVisible() && window->isExposed() && window->visibility() != QWindow::Minimized;
}

void WindowExposure::followWindow()
{
    ::followWindow<ExposureWatcher>(m_item, m_window, this, &WindowExposure::update);
}

void WindowExposure::update()
{
    const bool exposed = isShown(m_window);
    if (exposed == m_exposed)
        return;
    m_exposed = exposed;
    emit exposedChanged();
}

#include "WindowExposure.moc"
