// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/StoredSwitch.h"
#include "playback/GainSchedule.h"

#include <QObject>
#include <QVariantList>
#include <qqmlintegration.h>

class AudioPlayer;
class KeyValueStore;
class TimerController;

// The countdown as a sleep timer (a switch, off by default): while a sound plays, its level falls
// to silence over the last stretch of the countdown, reaching it as the count ends; then the sound
// pauses and the end comes without the alarm sound.
//
// The fade is planned ahead, as moments counted from the countdown's remaining time on the clock,
// and handed to the player whenever that time moves (start, pause, restart, more time, the return
// to the foreground) or the sound does (play, another sound). The output applies the plan to each
// sample as it is heard, so a window that is hidden or an event loop that is late changes nothing
// of what is heard. With no countdown running the level goes back to full, smoothly.
class SleepTimer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by SonaviaApp")
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int fadeSeconds READ fadeSeconds WRITE setFadeSeconds NOTIFY fadeSecondsChanged)
    // The fade lengths offered, in seconds.
    Q_PROPERTY(QList<int> fadeChoices READ fadeChoices CONSTANT)
public:
    static const QString EnabledKey;
    static const QString FadeSecondsKey;
    static constexpr int DefaultFadeSeconds = 60;
    // How long the level takes to come back up when the fade is called off.
    static constexpr qint64 RecoverMs = 1000;

    SleepTimer(TimerController *timer, AudioPlayer *player, KeyValueStore *store, QObject *parent = nullptr);

    bool enabled() const;
    void setEnabled(bool enabled);
    int fadeSeconds() const;
    void setFadeSeconds(int seconds);
    static QList<int> fadeChoices() { return {10, 30, 60, 300}; }

    // The level plan for now, in milliseconds from now (what the player is told).
    QList<GainSchedule::Point> plan() const;

    // While an alarm rings, the level is the alarm's: the fade plans nothing and its end pauses
    // nothing. Given back, the fade plans again from where the count is.
    void giveWay(bool toAlarm);

signals:
    void enabledChanged();
    void fadeSecondsChanged();

private:
    void replan();
    void countdownEnded();

    TimerController *m_timer;
    AudioPlayer *m_player;
    KeyValueStore *m_store;
    StoredSwitch m_enabled;
    bool m_givenWay = false;
};
