// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReviewPrompt.h"

#include "platform/Console.h"
#include "platform/KeyValueStore.h"
#include "platform/StoreReview.h"

ReviewPrompt::ReviewPrompt(KeyValueStore *store, Console *console, StoreReview *storeReview, QString versionLabel)
    : m_store(store)
    , m_console(console)
    , m_storeReview(storeReview)
    , m_versionLabel(std::move(versionLabel))
{
}

QString ReviewPrompt::makeVersionLabel(const QString &shortVersion, const QString &buildNumber)
{
    return shortVersion + QStringLiteral(" build: ") + buildNumber;
}

void ReviewPrompt::requestReviewIfNeeded()
{
    // A missing count reads as 0, so the first call counts as 1. The new count is stored before
    // any return below, so it carries over to the next call.
    const qint64 count = m_store->integer(RunsKey, 0) + 1;
    m_store->setInteger(RunsKey, count);
    m_console->printLine(QStringLiteral("Run Count: ") + QString::number(count));
    m_console->printLine(QStringLiteral("Version: ") + m_versionLabel);

    // This label has already had its request: the count goes back to 0, so counting for the next
    // label starts at 1.
    if (m_versionLabel == m_store->string(VersionKey, QString())) {
        m_store->setInteger(RunsKey, 0);
        return;
    }
    if (count < 3)
        return;
    if (!m_storeReview->requestReview()) {
        // Neither the label nor the count is reset here, so a failure at count 3 is tried again by
        // the next call, at 4.
        m_console->printLine(QStringLiteral("UNABLE TO GET CURRENT SCENE"));
        return;
    }
    m_console->printLine(QStringLiteral("done"));
    m_store->setString(VersionKey, m_versionLabel);
    m_store->setInteger(RunsKey, 0);
}
