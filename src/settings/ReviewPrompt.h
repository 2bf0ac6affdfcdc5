// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class Console;
class KeyValueStore;
class StoreReview;

// Asks for a store review at the third counted appearance of a version and build, then not again
// until the version label changes.
class ReviewPrompt {
public:
    ReviewPrompt(KeyValueStore *store, Console *console, StoreReview *storeReview, QString versionLabel);

    void requestReviewIfNeeded();

    // "<short version> build: <build number>"
    static QString makeVersionLabel(const QString &shortVersion, const QString &buildNumber);

    static inline const QString RunsKey = QStringLiteral("runsSinceLastRequestt");
    static inline const QString VersionKey = QStringLiteral("version");

private:
    KeyValueStore *m_store;
    Console *m_console;
    StoreReview *m_storeReview;
    QString m_versionLabel;
};
