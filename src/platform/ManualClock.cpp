// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ManualClock.h"

#include <algorithm>

// Simulates time for timers: arm() stores each callback with its due moment in m_entries, and
// advance() fires them, stepping m_now from one due moment to the next. Watchers of the wall clock
// use the same entry type in a list of their own, are called by setWallClock() and leave the due
// moment and period unused. The clock owns the entries; a handle only watches its entry and clears
// the active flag. A cancelled entry therefore stays in its list until the next advance() or
// setWallClock() sweeps it out.
struct ManualClock::Entry {
    QDateTime due;
    std::chrono::milliseconds period{0};
    Callback callback;
    quint64 sequence = 0;
    bool active = true;
};

namespace {

class ManualTask final : public ScheduledTask {
public:
    explicit ManualTask(std::weak_ptr<void> entry, bool *activeFlag)
        : m_entry(std::move(entry))
        , m_active(activeFlag)
    {
    }
    void cancel() override
    {
        if (!m_entry.expired())
            *m_active = false;
    }
    bool isActive() const override { return !m_entry.expired() && *m_active; }

private:
    // Guards m_active, which points into the entry: the flag is touched only while the entry
    // exists, so a handle may outlive the entry or the clock. The type is void because Entry is
    // private to ManualClock.
    std::weak_ptr<void> m_entry;
    bool *m_active;
};

} // namespace

ManualClock::ManualClock(QDateTime start)
    : m_now(std::move(start))
{
}

ManualClock::~ManualClock() = default;

TimerHandle ManualClock::arm(std::chrono::milliseconds delay, std::chrono::milliseconds period, Callback callback)
{
    auto entry = std::make_shared<Entry>();
    entry->due = m_now.addMSecs(delay.count());
    entry->period = period;
    entry->callback = std::move(callback);
    entry->sequence = m_sequence++;
    m_entries.push_back(entry);
    return TimerHandle(std::make_unique<ManualTask>(std::weak_ptr<void>(entry), &entry->active));
}

TimerHandle ManualClock::singleShot(std::chrono::milliseconds delay, Callback callback)
{
    return arm(delay, std::chrono::milliseconds(0), std::move(callback));
}

TimerHandle ManualClock::repeating(std::chrono::milliseconds period, Callback callback)
{
    return arm(period, period, std::move(callback));
}

TimerHandle ManualClock::whenWallClockChanges(Callback callback)
{
    auto entry = std::make_shared<Entry>();
    entry->callback = std::move(callback);
    m_watchers.push_back(entry);
    return TimerHandle(std::make_unique<ManualTask>(std::weak_ptr<void>(entry), &entry->active));
}

void ManualClock::setWallClock(const std::optional<QDateTime> &moment)
{
    // Without a moment the time stays as it is, but the watchers are still told.
    if (moment)
        m_now = *moment;
    std::erase_if(m_watchers, [](const auto &e) { return !e->active; });
    // A copy: a watcher may start or stop watching as it is told.
    const std::vector<std::shared_ptr<Entry>> watchers = m_watchers;
    for (const std::shared_ptr<Entry> &watcher : watchers) {
        // Checked again for each one, since a watcher called earlier in this loop may have
        // cancelled a later one.
        if (watcher->active) {
            auto callback = watcher->callback;
            callback();
        }
    }
}

void ManualClock::advance(std::chrono::milliseconds by)
{
    const QDateTime target = m_now.addMSecs(by.count());
    for (;;) {
        std::erase_if(m_entries, [](const auto &e) { return !e->active; });
        auto next = std::min_element(m_entries.begin(), m_entries.end(), [](const auto &a, const auto &b) {
            // Equal due moments fall back to the order of arming.
            return a->due != b->due ? a->due < b->due : a->sequence < b->sequence;
        });
        if (next == m_entries.end() || (*next)->due > target)
            break;
        // Holds the entry itself, because a callback that arms a timer can make the vector
        // reallocate and leave the iterator dangling.
        std::shared_ptr<Entry> entry = *next;
        m_now = entry->due;
        if (entry->period.count() > 0) {
            // Counted from the due moment, not from the target: a 10 s repeat advanced by 35 s
            // fires at 10, 20 and 30 and is next due at 40. The new sequence number puts it behind
            // others already due at that same moment.
            entry->due = entry->due.addMSecs(entry->period.count());
            entry->sequence = m_sequence++;
        } else {
            // Cleared before the callback runs, so inside it the handle is already inactive and
            // pendingCount() leaves this task out.
            entry->active = false;
        }
        auto callback = entry->callback;
        callback();
    }
    m_now = target;
}

int ManualClock::pendingCount() const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(), [](const auto &e) { return e->active; }));
}
