// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppLifecycle.h"

#include <QGuiApplication>
#include <QWindow>

// Both Qt signals lead to update(), which works out the active state afresh and emits only when it
// differs from m_active, whichever signal came first.
DesktopAppLifecycle::DesktopAppLifecycle(QGuiApplication *app, QObject *parent)
    : AppLifecycle(parent)
{
    connect(app, &QGuiApplication::applicationStateChanged, this, &DesktopAppLifecycle::update);
}

void DesktopAppLifecycle::watchWindow(QWindow *window)
{
    m_window = window;
    connect(window, &QWindow::visibilityChanged, this, &DesktopAppLifecycle::update);
    // Set without emitting: a window still hidden here counts as inactive, so its first activation
    // emits willEnterForeground.
    m_active = window->isVisible();
}

void DesktopAppLifecycle::update()
{
    const bool shown = m_window && m_window->isVisible() && m_window->visibility() != QWindow::Minimized;
    const bool active = shown && QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (active == m_active)
        return;
    m_active = active;
    if (active)
        emit willEnterForeground();
    else
        emit willResignActive();
}
