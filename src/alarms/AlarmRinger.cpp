// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmRinger.h"

#include "Alarms.h"

#include "platform/LogCategories.h"
#include "platform/NotificationCenter.h"
#include "playback/AudioPlayer.h"
#include "playback/SavedMixes.h"
#include "playback/VolumeCurve.h"

#include <QLocale>
#include <QScopedValueRollback>

const QString AlarmRinger::NotificationId = QStringLiteral("sonaviaAlarm");
const QString AlarmRinger::MissedNotificationId = QStringLiteral("sonaviaAlarmMissed");
const QString AlarmRinger::StopAction = QStringLiteral("stop");
const QString AlarmRinger::Snooze5Action = QStringLiteral("snooze5");
const QString AlarmRinger::Snooze10Action = QStringLiteral("snooze10");
const QString AlarmRinger::FallbackSound = QStringLiteral("qrc:/AlarmSound1.wav");

AlarmRinger::AlarmRinger(AudioPlayer *player, SleepGivesWay sleepGivesWay, SavedMixes *mixes,
                         NotificationCenter *notifications, Clock *clock, QObject *parent)
    : QObject(parent)
    , m_player(player)
    , m_sleepGivesWay(std::move(sleepGivesWay))
    , m_mixes(mixes)
    , m_notifications(notifications)
    , m_clock(clock)
{
    connect(m_notifications, &NotificationCenter::actionInvoked, this, &AlarmRinger::answer);
    connect(m_player, &AudioPlayer::isPlayingChanged, this, &AlarmRinger::playingChanged);
}

void AlarmRinger::ring(const Alarm &alarm, const QDateTime &due)
{
    m_alarm = alarm;
    m_due = due;
    m_fallbackReason.clear();
    if (m_sleepGivesWay)
        m_sleepGivesWay(true);
    emit ringingChanged();
    if (!m_player->isPlaying()) {
        start(due);
        return;
    }
    // What plays sinks to silence first, from wherever the sleep fade has brought it.
    m_player->planLevel({{GiveWay.count(), 0.0}});
    m_step = m_clock->singleShot(GiveWay, [this, due] { start(due); });
}

void AlarmRinger::start(const QDateTime &due)
{
    if (!m_alarm)
        return;
    const qint64 fadeMs = qint64(m_alarm->fadeMinutes) * 60 * 1000;
    // The level reaches the alarm's volume as its fade ends; a ring found late (after a resume)
    // rises over what is left of its fade, but never over less than half of it.
    const qint64 riseMs = qMax(m_clock->now().msecsTo(due.addMSecs(fadeMs)), fadeMs / 2);
    {
        const QScopedValueRollback<bool> steering(m_steering, true);
        // Silent before anything of the alarm can be heard.
        m_player->planLevel({{1, 0.0}});
        load(*m_alarm);
        m_player->playCommand();
    }
    const double gain = VolumeCurve::gainForPosition(m_alarm->volume);
    m_player->planLevel({{1, 0.0}, {riseMs, gain}});
    qCInfo(lcAlarms) << "Alarm" << m_alarm->id << "rises to" << gain << "over" << riseMs << "ms";
    notify();
    emit ringingChanged();
}

void AlarmRinger::load(const Alarm &alarm)
{
    if (!alarm.mixName.isEmpty()) {
        const std::optional<Mix> mix = m_mixes ? m_mixes->mix(alarm.mixName) : std::nullopt;
        if (!mix)
            m_fallbackReason = tr("The mix “%1” is no longer saved.").arg(alarm.mixName);
        else if (!m_player->loadLayers(mix->layers, mix->name))
            m_fallbackReason = tr("The sounds of the mix “%1” cannot be played now.").arg(alarm.mixName);
        else
            return;
    } else if (m_player->loadLayers({MixLayer{alarm.soundId, {}, 1.0}}, {})) {
        return;
    } else {
        m_fallbackReason = tr("Its sound cannot be played now.");
    }
    //: The title of the app's own alarm sound, played when the alarm's sound or mix is gone.
    m_player->loadSound(QUrl(FallbackSound), tr("Alarm"), QUrl());
    qCInfo(lcAlarms) << "Alarm" << alarm.id << "plays the alarm sound:" << m_fallbackReason;
}

QString AlarmRinger::description() const
{
    if (!m_alarm)
        return {};
    const QString time = Alarms::timeText(m_alarm->time);
    const QString what = m_fallbackReason.isEmpty() ? m_player->title() : m_fallbackReason;
    return what.isEmpty() ? time : QStringLiteral("%1 · %2").arg(time, what);
}

void AlarmRinger::notify()
{
    NotificationRequest request;
    request.identifier = NotificationId;
    //: The title of the notification of a ringing alarm.
    request.content.title = tr("Alarm");
    request.content.body = description();
    // Silent: the sound rising is the alarm.
    request.content.actions = {
        {StopAction, tr("Stop")}, {Snooze5Action, tr("Snooze 5 min")}, {Snooze10Action, tr("Snooze 10 min")}};
    m_notifications->add(request);
}

void AlarmRinger::reportMissed(const Alarm &alarm, const QDateTime &due)
{
    NotificationRequest request;
    request.identifier = MissedNotificationId;
    request.content.title = tr("Alarm missed");
    request.content.body = tr("The alarm of %1 could not ring: the computer was asleep or the clock moved past it.")
                               .arg(QLocale().toString(due.toLocalTime(), QLocale::ShortFormat));
    // Its own button, so it shows even while the window is in front.
    request.content.actions = {{StopAction, tr("OK")}};
    m_notifications->add(request);
    qCInfo(lcAlarms) << "Alarm" << alarm.id << "missed, due" << due;
}

void AlarmRinger::answer(const NotificationResponse &response)
{
    if (response.request.identifier != NotificationId || !m_alarm)
        return;
    const QString id = m_alarm->id;
    if (response.actionIdentifier == StopAction) {
        stop();
    } else if (response.actionIdentifier == Snooze5Action || response.actionIdentifier == Snooze10Action) {
        stop();
        emit snoozeRequested(id, std::chrono::minutes(response.actionIdentifier == Snooze5Action ? 5 : 10));
    }
}

void AlarmRinger::stop()
{
    if (!m_alarm)
        return;
    if (m_player->isPlaying()) {
        m_player->planLevel({{StopFade.count(), 0.0}});
        m_step = m_clock->singleShot(StopFade, [this] {
            const QScopedValueRollback<bool> steering(m_steering, true);
            m_player->stop();
            // Nothing plays: the level can be back at full for whatever plays next.
            m_player->planLevel({{1, 1.0}});
            if (m_sleepGivesWay)
                m_sleepGivesWay(false);
        });
        // The sleep fade stays out of the way until the sound has faded out.
        finish(false);
        return;
    }
    m_step.cancel();
    m_player->planLevel({{1, 1.0}});
    finish(true);
}

void AlarmRinger::playingChanged()
{
    // Paused by the person (the media controls, the window's button): the alarm is over, and
    // the level comes back to full for the next play.
    if (m_steering || !m_alarm || m_player->isPlaying() || m_step.isActive())
        return;
    m_player->planLevel({{1, 1.0}});
    finish(true);
}

void AlarmRinger::finish(bool giveBackTheLevel)
{
    m_alarm.reset();
    m_fallbackReason.clear();
    m_notifications->withdraw(NotificationId);
    if (giveBackTheLevel && m_sleepGivesWay)
        m_sleepGivesWay(false);
    emit ringingChanged();
}
