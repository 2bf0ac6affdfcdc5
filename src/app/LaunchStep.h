// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Console;
class KeyValueStore;
class ReviewPrompt;

// Counts the launch when the root content first appears: "CountS" grows by one and the new value
// is printed, then the review prompt runs.
class LaunchStep {
public:
    LaunchStep(KeyValueStore *store, Console *console, ReviewPrompt *reviewPrompt);
    void run();

private:
    KeyValueStore *m_store;
    Console *m_console;
    ReviewPrompt *m_reviewPrompt;
};
