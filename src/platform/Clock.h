// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>

// A task armed on a Clock. Cancelling is idempotent; a task that has fired once (one-shot)
// or been cancelled reports itself inactive.
class ScheduledTask {
public:
    virtual ~ScheduledTask() = default;
    virtual void cancel() = 0;
    virtual bool isActive() const = 0;
};

// Owns an armed task: dropping the handle cancels it, so an object that dies takes its timers
// with it and a stale callback can never run on a destroyed object.
//
// A handle may be dropped, reassigned or cancelled inside its own callback: the callback that is
// running finishes normally (every Clock keeps it alive until it returns), and a repeating task
// dropped that way never fires again. Owners need no deferred deletion or spare handle for that.
class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::unique_ptr<ScheduledTask> task)
        : m_task(std::move(task))
    {
    }
    TimerHandle(TimerHandle &&) noexcept = default;
    TimerHandle &operator=(TimerHandle &&other) noexcept;
    TimerHandle(const TimerHandle &) = delete;
    TimerHandle &operator=(const TimerHandle &) = delete;
    ~TimerHandle() { cancel(); }

    void cancel();
    bool isActive() const { return m_task && m_task->isActive(); }

private:
    std::unique_ptr<ScheduledTask> m_task;
};

// The current date and every timed action of the app. The app runs on SystemClock; tests drive
// time with ManualClock. Callbacks always run on the GUI thread.
class Clock {
public:
    using Callback = std::function<void()>;
    virtual ~Clock() = default;

    virtual QDateTime now() const = 0;
    // The same moment as milliseconds since the epoch, for what counts elapsed time many times a
    // second: a local date-time turns into it only through the time zone (mktime, which looks at
    // /etc/localtime again at every call).
    virtual qint64 msecsSinceEpoch() const { return now().toMSecsSinceEpoch(); }
    // Runs callback once, delay from now.
    [[nodiscard]] virtual TimerHandle singleShot(std::chrono::milliseconds delay, Callback callback) = 0;
    // Runs callback every period, the first time one period from now.
    [[nodiscard]] virtual TimerHandle repeating(std::chrono::milliseconds period, Callback callback) = 0;
    // Runs callback each time the wall clock is set (by a person, or by time synchronisation) or
    // the time zone changes: the jumps that timers on elapsed time never see. A suspend is not
    // one. This clock tells nothing unless it says otherwise.
    [[nodiscard]] virtual TimerHandle whenWallClockChanges(Callback callback);
};
