// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/StoredSwitch.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>

class SleepInhibitor;

// A sleeping computer cannot play. While an alarm is due within a day, this sets a wake-up where
// the system lets the app (a CLOCK_REALTIME_ALARM timer, which needs CAP_WAKE_ALARM: detected,
// never required) and, when the person asks for it ("alarmsKeepAwake", off by default), holds a
// sleep inhibitor ("Alarm at 07:00") until the alarm.
class AlarmWake : public QObject {
    Q_OBJECT
public:
    static const QString KeepAwakeKey;
    static constexpr qint64 WithinSecs = 24 * 3600;
    // Makes an inhibitor that gives this reason.
    using InhibitorFactory = std::function<std::unique_ptr<SleepInhibitor>(const QString &why)>;

    AlarmWake(KeyValueStore *store, InhibitorFactory inhibitors, QObject *parent = nullptr);
    ~AlarmWake() override;

    // Whether the app may set a wake-up alarm on this system.
    static bool canWakeTheMachine();
    bool keepsAwake() const { return m_keepAwake.isOn(); }
    void setKeepsAwake(bool on) { m_keepAwake.set(on); }
    // The next ring moved; timeText is its time of day for the inhibitor's reason.
    void plan(const QDateTime &now, const QDateTime &nextRing, const QString &timeText);
    bool holdsInhibitor() const;
    bool hasWakeTimer() const { return m_timerFd >= 0; }

signals:
    void keepsAwakeChanged();

private:
    void apply();

    StoredSwitch m_keepAwake;
    InhibitorFactory m_inhibitors;
    std::unique_ptr<SleepInhibitor> m_inhibitor;
    QString m_reason;
    QDateTime m_now;
    QDateTime m_next;
    int m_timerFd = -1;
};
