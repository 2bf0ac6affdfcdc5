// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>

#include <functional>
#include <vector>

class SonaviaApp;

// Walks through the app as a new user would see it and writes one picture per stop into a
// folder: the splash, the name page, each tab, an open player, the timer's selection panel and a
// running breathing exercise. It acts through the same controllers and the same tab selection as
// a person's taps, and waits real time between stops so every animation has settled. Run by
// `sonavia --tour DIR` (offscreen, with preferences of its own); scripts/tour makes the README's
// and the AppStream file's pictures with it.
class GuidedTour : public QObject {
    Q_OBJECT
public:
    struct Stop {
        QString picture;              // file name in the folder, without ".png"
        int waitMs;                   // after the action, before the picture
        std::function<void()> action; // may be empty
    };

    GuidedTour(SonaviaApp *app, QQuickWindow *window, QString folder, QObject *parent = nullptr);

    void start();
    const std::vector<Stop> &stops() const { return m_stops; }

signals:
    // Every picture written (ok), or the first that could not be.
    void finished(bool ok);

private:
    void visit(std::size_t index);
    void chooseTab(int position);

    SonaviaApp *m_app;
    QPointer<QQuickWindow> m_window;
    QString m_folder;
    std::vector<Stop> m_stops;
};
