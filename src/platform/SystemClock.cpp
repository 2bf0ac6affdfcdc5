// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemClock.h"

#include "WallClockWatch.h"

#include <QTimer>

namespace {

class QTimerTask final : public ScheduledTask {
public:
    QTimerTask(std::chrono::milliseconds interval, bool repeating, Clock::Callback callback)
        : m_timer(new QTimer)
    {
        m_timer->setTimerType(Qt::PreciseTimer);
        m_timer->setSingleShot(!repeating);
        m_timer->setInterval(interval);
        // The callback is copied for each run: it may cancel, and so destroy, this very task.
        QObject::connect(m_timer, &QTimer::timeout, [callback = std::move(callback)] {
            auto run = callback;
            run();
        });
        m_timer->start();
    }
    ~QTimerTask() override
    {
        // Deleted later, since the task may be dropped from inside the timer's own timeout.
        m_timer->stop();
        m_timer->deleteLater();
    }
    void cancel() override { m_timer->stop(); }
    bool isActive() const override { return m_timer->isActive(); }

private:
    QTimer *m_timer;
};

class WallClockTask final : public ScheduledTask {
public:
    explicit WallClockTask(Clock::Callback callback)
        : m_watch(new WallClockWatch(std::move(callback)))
    {
    }
    ~WallClockTask() override
    {
        // Deleted later, since the task may be dropped from inside its own callback.
        m_watch->stop();
        m_watch->deleteLater();
    }
    void cancel() override { m_watch->stop(); }
    bool isActive() const override { return m_watch->isWatching(); }

private:
    WallClockWatch *m_watch;
};

} // namespace

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

qint64 SystemClock::msecsSinceEpoch() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

TimerHandle SystemClock::singleShot(std::chrono::milliseconds delay, Callback callback)
{
    return TimerHandle(std::make_unique<QTimerTask>(delay, false, std::move(callback)));
}

TimerHandle SystemClock::repeating(std::chrono::milliseconds period, Callback callback)
{
    return TimerHandle(std::make_unique<QTimerTask>(period, true, std::move(callback)));
}

TimerHandle SystemClock::whenWallClockChanges(Callback callback)
{
    return TimerHandle(std::make_unique<WallClockTask>(std::move(callback)));
}
