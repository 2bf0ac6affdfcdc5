// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QWindow;

// Runs a release of idle memory once the window has been out of sight (hidden, minimised,
// unmapped or wholly covered) for a while, once per absence: a hidden app that only plays sound
// then holds little more than its audio path needs. Coming back costs nothing up front; what
// was given back returns on first use.
class HiddenWindowTrim final : public QObject {
    Q_OBJECT
public:
    using Release = std::function<void()>;
    static constexpr std::chrono::milliseconds Delay{1000};

    HiddenWindowTrim(QWindow *window, Clock *clock, Release release, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();

    // Any window will do; a QQuickWindow still sends events while it is destroyed, when only its
    // QWindow part is left.
    QPointer<QWindow> m_window;
    Clock *m_clock;
    Release m_release;
    TimerHandle m_pending;
    bool m_shownOnce = false;
    bool m_released = false; // released during the current absence
};
