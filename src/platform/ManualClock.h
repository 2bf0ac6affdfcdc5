// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Clock.h"

#include <memory>
#include <optional>
#include <vector>

// A clock that moves only when told. advance() fires every due callback in time order, each
// with now() set to its due moment, including callbacks armed while firing.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    ~ManualClock() override;

    QDateTime now() const override { return m_now; }
    TimerHandle singleShot(std::chrono::milliseconds delay, Callback callback) override;
    TimerHandle repeating(std::chrono::milliseconds period, Callback callback) override;

    TimerHandle whenWallClockChanges(Callback callback) override;

    void advance(std::chrono::milliseconds by);
    // Moves the wall clock without firing anything or telling anyone (as a suspend does).
    void setNow(const QDateTime &moment) { m_now = moment; }
    // Sets the wall clock as a person does, or announces a new time zone (moment left out): what
    // watches for changes is told; timers fire only as the clock advances.
    void setWallClock(const std::optional<QDateTime> &moment = std::nullopt);
    // Number of armed tasks that have not fired (one-shot) or been cancelled.
    int pendingCount() const;

private:
    struct Entry;
    TimerHandle arm(std::chrono::milliseconds delay, std::chrono::milliseconds period, Callback callback);

    QDateTime m_now;
    std::vector<std::shared_ptr<Entry>> m_entries;
    std::vector<std::shared_ptr<Entry>> m_watchers;
    quint64 m_sequence = 0;
};
