// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppLifecycle.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

DesktopAppLifecycle::DesktopAppLifecycle(QGuiApplication *app, QObject *parent)
    : AppLifecycle(parent)
    , m_applicationState(QGuiApplication::applicationState())
{
    connect(app, &QGuiApplication::applicationStateChanged, this, &DesktopAppLifecycle::applicationStateChanged);
    connect(app, &QCoreApplication::aboutToQuit, this, [this] { m_ending = true; });
}

void DesktopAppLifecycle::watchWindow(QWindow *window)
{
    m_window = window;
    connect(window, &QWindow::visibilityChanged, this, &DesktopAppLifecycle::update);
    window->installEventFilter(this);
    // A window not shown yet is starting, not away: its first showing is no return.
    const bool focused = m_applicationState == Qt::ApplicationActive;
    m_shownOnce = window->isVisible();
    m_presence = m_shownOnce && focused ? Presence::Active : Presence::Inactive;
}

bool DesktopAppLifecycle::eventFilter(QObject *watched, QEvent *event)
{
    // The main window's close ends the app (nothing refuses it); the hide that follows is not
    // a trip to the background.
    if (watched == m_window && event->type() == QEvent::Close)
        m_ending = true;
    return AppLifecycle::eventFilter(watched, event);
}

void DesktopAppLifecycle::applicationStateChanged(Qt::ApplicationState state)
{
    m_applicationState = state;
    update();
}

void DesktopAppLifecycle::update()
{
    if (m_ending || !m_window)
        return;
    const bool shown = m_window->isVisible() && m_window->visibility() != QWindow::Minimized;
    // A window not shown yet is starting, not away.
    m_shownOnce = m_shownOnce || shown;
    if (!m_shownOnce)
        return;
    if (!shown)
        moveTo(Presence::Background);
    else
        moveTo(m_applicationState == Qt::ApplicationActive ? Presence::Active : Presence::Inactive);
}

void DesktopAppLifecycle::moveTo(Presence next)
{
    const Presence previous = m_presence;
    if (next == previous)
        return;
    m_presence = next;
    if (next == Presence::Active)
        m_resigned = false;
    // Every trip to the background resigns first, once: a window hidden without ever having
    // had the focus (no window manager, or focus elsewhere since it came back) resigns as it
    // goes, one that lost the focus before has resigned already.
    if (previous == Presence::Active || (next == Presence::Background && !m_resigned)) {
        m_resigned = true;
        emit willResignActive();
    }
    if (next == Presence::Background) {
        emit didEnterBackground();
    } else if (previous == Presence::Background) {
        m_resigned = false;
        emit willEnterForeground();
    }
}
