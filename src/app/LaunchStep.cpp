// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LaunchStep.h"

#include "platform/Console.h"
#include "platform/KeyValueStore.h"
#include "settings/ReviewPrompt.h"

namespace {
const QString CountKey = QStringLiteral("CountS");
}

LaunchStep::LaunchStep(KeyValueStore *store, Console *console, ReviewPrompt *reviewPrompt)
    : m_store(store), m_console(console), m_reviewPrompt(reviewPrompt)
{
}

void LaunchStep::run()
{
    const qint64 count = m_store->integer(CountKey, 1) + 1;
    m_store->setInteger(CountKey, count);
    m_console->printLine(QString::number(count));
    m_reviewPrompt->requestReviewIfNeeded();
}
