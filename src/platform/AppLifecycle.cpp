#include "AppLifecycle.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

DesktopAppLifecycle::DesktopAppLifecycle(QGuiApplication *app, QObject *parent)
    : AppLifecycle(parent), m_applicationState(QGuiApplication::applicationState())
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
    m_presence = window->isVisible() && focused ? Presence::Active : Presence::Inactive;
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
    if (previous == Presence::Active)
        emit willResignActive();
    if (next == Presence::Background)
        emit didEnterBackground();
    else if (previous == Presence::Background)
        emit willEnterForeground();
}
