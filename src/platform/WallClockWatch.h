// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Clock.h"

#include <QByteArray>
#include <QObject>

class QFileSystemWatcher;
class QSocketNotifier;

// Tells at once when the system's wall clock is set or its time zone changes, which timers on
// elapsed time never notice. Linux reports a set of CLOCK_REALTIME to a timerfd armed with
// TFD_TIMER_CANCEL_ON_SET (its read fails with ECANCELED); a new time zone is a new
// /etc/localtime, which timedated and a person alike put in place of the old one.
class WallClockWatch final : public QObject {
public:
    explicit WallClockWatch(Clock::Callback callback);
    ~WallClockWatch() override;

    void stop();
    bool isWatching() const { return m_watching; }

private:
    bool armTimer();
    void timerReadable();
    void zoneFileMayHaveChanged();
    void tell();

    Clock::Callback m_callback;
    int m_timerFd = -1;
    QSocketNotifier *m_timerNotifier = nullptr;
    QFileSystemWatcher *m_files = nullptr;
    QByteArray m_zone;
    bool m_watching = true;
};
