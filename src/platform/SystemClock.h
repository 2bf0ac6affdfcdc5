// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Clock.h"

// The real clock: wall time from the system and QTimer with precise timing, so a one-second
// tick stays on the second.
class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    qint64 msecsSinceEpoch() const override;
    TimerHandle singleShot(std::chrono::milliseconds delay, Callback callback) override;
    TimerHandle repeating(std::chrono::milliseconds period, Callback callback) override;
    TimerHandle whenWallClockChanges(Callback callback) override;
};
