// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Alarm.h"

#include "platform/Clock.h"

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>
#include <optional>

class AudioPlayer;
class NotificationCenter;
struct NotificationResponse;
class SavedMixes;

// Wakes the person: what the alarm names plays from silence and rises along the player's level
// curve (the sleep fade's, run the other way) to the alarm's volume exactly as its fade ends,
// and a silent notification offers Stop and Snooze. A sound that plays as the alarm comes (the
// sleep fade's, say) first sinks to silence over a second; the sleep fade then plans nothing
// until the alarm is over. An alarm whose sound or mix is gone plays the app's own alarm sound,
// faded in the same way, and its notification says why.
class AlarmRinger : public QObject {
    Q_OBJECT
public:
    static const QString NotificationId;
    static const QString MissedNotificationId;
    static const QString StopAction;
    static const QString Snooze5Action;
    static const QString Snooze10Action;
    static const QString FallbackSound;
    static constexpr std::chrono::milliseconds GiveWay{1000};
    static constexpr std::chrono::milliseconds StopFade{800};

    // sleepGivesWay(true) asks the sleep fade to plan nothing while the alarm sounds, (false) to
    // plan again; empty when there is no sleep timer.
    using SleepGivesWay = std::function<void(bool)>;

    AlarmRinger(AudioPlayer *player, SleepGivesWay sleepGivesWay, SavedMixes *mixes, NotificationCenter *notifications,
                Clock *clock, QObject *parent = nullptr);

    void ring(const Alarm &alarm, const QDateTime &due);
    void reportMissed(const Alarm &alarm, const QDateTime &due);
    // Ends the ring: the sound fades out briefly and stops, the notification goes.
    void stop();

    bool isRinging() const { return m_alarm.has_value(); }
    std::optional<Alarm> ringingAlarm() const { return m_alarm; }
    // Why the app's own alarm sound plays instead of the alarm's; empty when it plays its own.
    QString fallbackReason() const { return m_fallbackReason; }
    // What plays and when it was due, for the notification and the window.
    QString description() const;

signals:
    void ringingChanged();
    // The person asked from the notification to hear it again in so many minutes.
    void snoozeRequested(const QString &alarmId, std::chrono::minutes minutes);

private:
    void start(const QDateTime &due);
    // Loads what the alarm names, or the fallback; says why when it falls back.
    void load(const Alarm &alarm);
    void notify();
    void answer(const NotificationResponse &response);
    void playingChanged();
    void finish(bool giveBackTheLevel);

    AudioPlayer *m_player;
    SleepGivesWay m_sleepGivesWay;
    SavedMixes *m_mixes;
    NotificationCenter *m_notifications;
    Clock *m_clock;
    std::optional<Alarm> m_alarm;
    QDateTime m_due;
    QString m_fallbackReason;
    TimerHandle m_step;
    // The player's pauses and loads made here are not the person's.
    bool m_steering = false;
};
