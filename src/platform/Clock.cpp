// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Clock.h"

// Assignment and destruction both release a task through cancel(), so replacing a handle stops its
// old timer first.
TimerHandle &TimerHandle::operator=(TimerHandle &&other) noexcept
{
    if (this != &other) {
        cancel();
        m_task = std::move(other.m_task);
    }
    return *this;
}

void TimerHandle::cancel()
{
    // Null after a move or an earlier cancel.
    if (m_task)
        m_task->cancel();
    m_task.reset();
}

TimerHandle Clock::whenWallClockChanges(Callback)
{
    return {};
}
