// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

class QGuiApplication;
class QWindow;

// The application events screens react to. "Resign active" is every move out of the active
// state (focus lost, minimised, hidden); "enter foreground" is the return to the active state
// after one of them. The base class is the seam tests use: they call the notify methods.
class AppLifecycle : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void notifyWillResignActive() { emit willResignActive(); }
    void notifyWillEnterForeground() { emit willEnterForeground(); }

signals:
    void willResignActive();
    void willEnterForeground();
};

// Derives the two events from Qt's application state and the main window's visibility, and
// sends each edge once (a hide followed by a focus loss is one resignation).
class DesktopAppLifecycle final : public AppLifecycle {
    Q_OBJECT
public:
    explicit DesktopAppLifecycle(QGuiApplication *app, QObject *parent = nullptr);
    void watchWindow(QWindow *window);

private:
    void update();

    QPointer<QWindow> m_window;
    bool m_active = true;
};
