// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SleepTimer.h"

#include "TimerController.h"

#include "platform/KeyValueStore.h"
#include "platform/LogCategories.h"
#include "playback/AudioPlayer.h"

const QString SleepTimer::EnabledKey = QStringLiteral("sleepTimerEnabled");
const QString SleepTimer::FadeSecondsKey = QStringLiteral("sleepTimerFadeSeconds");

SleepTimer::SleepTimer(TimerController *timer, AudioPlayer *player, KeyValueStore *store, QObject *parent)
    : QObject(parent)
    , m_timer(timer)
    , m_player(player)
    , m_store(store)
    , m_enabled(store, EnabledKey, false)
{
    connect(m_timer, &TimerController::countdownChanged, this, &SleepTimer::replan);
    // The return to the foreground reads the count off the clock again.
    connect(m_timer, &TimerController::countDiffChanged, this, &SleepTimer::replan);
    connect(m_timer, &TimerController::ended, this, &SleepTimer::countdownEnded);
    connect(m_player, &AudioPlayer::isPlayingChanged, this, &SleepTimer::replan);
    connect(m_player, &AudioPlayer::playerChanged, this, &SleepTimer::replan);
    connect(&m_enabled, &StoredSwitch::changed, this, [this] {
        m_timer->setQuietEnd(enabled());
        emit enabledChanged();
        replan();
    });
    connect(m_store, &KeyValueStore::valueChanged, this, [this](const QString &key) {
        if (key != FadeSecondsKey)
            return;
        emit fadeSecondsChanged();
        replan();
    });
    m_timer->setQuietEnd(enabled());
}

bool SleepTimer::enabled() const
{
    return m_enabled.isOn();
}

void SleepTimer::setEnabled(bool enabled)
{
    m_enabled.set(enabled);
}

int SleepTimer::fadeSeconds() const
{
    // A stored length that is not among the choices reads as the default.
    const int stored = int(m_store->integer(FadeSecondsKey, DefaultFadeSeconds));
    return fadeChoices().contains(stored) ? stored : DefaultFadeSeconds;
}

void SleepTimer::setFadeSeconds(int seconds)
{
    if (fadeChoices().contains(seconds) && seconds != fadeSeconds())
        m_store->setInteger(FadeSecondsKey, seconds);
}

QList<GainSchedule::Point> SleepTimer::plan() const
{
    if (!enabled() || !m_timer->start() || m_timer->sec() == 0)
        return {{RecoverMs, 1.0}};
    const qint64 remaining = m_timer->remainingMs();
    // Never longer than the countdown itself.
    const qint64 fade = qMin<qint64>(qint64(fadeSeconds()) * 1000, qint64(m_timer->sec()) * 1000);
    const qint64 fadeStart = remaining - fade;
    if (fadeStart <= 0) // inside the fade: from the level heard now to silence at the end
        return {{remaining, 0.0}};
    // Full level (coming back up first when more time moved the fade later), then the fade.
    return {{qMin(RecoverMs, fadeStart), 1.0}, {fadeStart, 1.0}, {remaining, 0.0}};
}

void SleepTimer::giveWay(bool toAlarm)
{
    if (m_givenWay == toAlarm)
        return;
    m_givenWay = toAlarm;
    replan();
}

void SleepTimer::replan()
{
    if (m_givenWay)
        return;
    // Only a playing sound is told: a paused one keeps the level it was paused at (its pause may
    // still be fading out) and is told again as it plays.
    if (!m_player->isPlaying())
        return;
    const QList<GainSchedule::Point> levels = plan();
    if (lcSleepTimer().isDebugEnabled()) {
        QStringList points;
        for (const GainSchedule::Point &point : levels)
            points.append(QStringLiteral("%1 at %2 ms").arg(point.gain).arg(point.position));
        qCDebug(lcSleepTimer) << "Level plan:" << points.join(QStringLiteral(", "));
    }
    m_player->planLevel(levels);
}

void SleepTimer::countdownEnded()
{
    // The level is already at silence: the pause is not heard, and the media controls show it.
    if (enabled() && m_player->isPlaying() && !m_givenWay) {
        qCInfo(lcSleepTimer) << "The countdown ended: the sound pauses";
        m_player->pauseCommand();
    }
}
