// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

class QGuiApplication;
class QWindow;

// The application events screens react to. "Resign active" is every move out of the active
// state: a short interruption (on the desktop, the keyboard focus going to another window) as
// well as a trip to the background. "Did enter background" follows once the app is away (its
// window hidden or minimised); "enter foreground" is the return from there. A short
// interruption ends with no event of its own. The base class is the seam tests use: they call
// the notify methods.
class AppLifecycle : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void notifyWillResignActive() { emit willResignActive(); }
    void notifyDidEnterBackground() { emit didEnterBackground(); }
    void notifyWillEnterForeground() { emit willEnterForeground(); }

signals:
    void willResignActive();
    void didEnterBackground();
    void willEnterForeground();
};

// Derives the events from Qt's application state and the main window's visibility. The window
// is active (shown and focused), inactive (shown, focus elsewhere) or in the background (hidden
// or minimised); each event is sent once per edge, and every trip to the background resigns
// exactly once before it, so a focus loss followed by a hide resigns once. Closing the window or quitting is the end of the process, not a trip to the background:
// from then on nothing is sent.
class DesktopAppLifecycle final : public AppLifecycle {
    Q_OBJECT
public:
    enum class Presence { Active, Inactive, Background };

    explicit DesktopAppLifecycle(QGuiApplication *app, QObject *parent = nullptr);
    void watchWindow(QWindow *window);
    Presence presence() const { return m_presence; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applicationStateChanged(Qt::ApplicationState state);
    void update();
    void moveTo(Presence next);

    QPointer<QWindow> m_window;
    Qt::ApplicationState m_applicationState;
    Presence m_presence = Presence::Inactive;
    // willResignActive was sent and the window has been neither active nor back since.
    bool m_resigned = false;
    bool m_shownOnce = false;
    bool m_ending = false;
};
