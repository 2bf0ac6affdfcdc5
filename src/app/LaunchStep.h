// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <optional>

class Console;
class KeyValueStore;
class ReviewPrompt;

// Counts the launch when the root content first appears: "CountS" grows by one and the new value
// is printed, then the review prompt runs. The count saturates at the largest integer instead of
// wrapping, and a negative stored value (which no launch ever writes) reads as absent.
//
// Since the launch count is the first write of every launch, the step is also where a settings
// file that cannot be written is reported: once, on the console.
class LaunchStep {
public:
    LaunchStep(KeyValueStore *store, Console *console, ReviewPrompt *reviewPrompt);
    // Counts the launch, then runs the review prompt; the file is written once for both.
    void run();
    // The count alone, for a launch ended before its step ran (nothing when it ran): a launch is
    // counted whatever happens after its first frame, but a review is never asked for on the way
    // out.
    void countIfNotRun();

    // The next value of the counter after stored.
    static qint64 nextCount(std::optional<qint64> stored);

private:
    void count();

    KeyValueStore *m_store;
    Console *m_console;
    ReviewPrompt *m_reviewPrompt;
    bool m_counted = false;
};
