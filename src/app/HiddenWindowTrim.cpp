// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HiddenWindowTrim.h"

#include "ui/WindowExposure.h"

#include <QEvent>
#include <QWindow>

HiddenWindowTrim::HiddenWindowTrim(QWindow *window, Clock *clock, Release release, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_clock(clock)
    , m_release(std::move(release))
{
    window->installEventFilter(this);
    connect(window, &QWindow::visibilityChanged, this, &HiddenWindowTrim::update);
    update();
}

bool HiddenWindowTrim::eventFilter(QObject *watched, QEvent *event)
{
    // The window's own exposure is up to date only once it has handled the event.
    if (watched == m_window && event->type() == QEvent::Expose)
        QMetaObject::invokeMethod(this, &HiddenWindowTrim::update, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void HiddenWindowTrim::update()
{
    if (WindowExposure::isShown(m_window)) {
        m_shownOnce = true;
        m_pending.cancel();
        m_released = false;
        return;
    }
    // A window never shown yet is starting, not out of sight; and one absence releases once.
    if (!m_shownOnce || m_released || m_pending.isActive())
        return;
    m_pending = m_clock->singleShot(Delay, [this] {
        m_released = true;
        m_release();
    });
}
