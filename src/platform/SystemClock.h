#pragma once

#include "Clock.h"

// The real clock: wall time from the system and QTimer with precise timing, so a one-second
// tick stays on the second.
class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    TimerHandle singleShot(std::chrono::milliseconds delay, Callback callback) override;
    TimerHandle repeating(std::chrono::milliseconds period, Callback callback) override;
};
