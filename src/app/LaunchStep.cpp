// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LaunchStep.h"

#include "platform/Console.h"
#include "platform/KeyValueStore.h"
#include "settings/ReviewPrompt.h"

#include <limits>

namespace {
const QString CountKey = QStringLiteral("CountS");
}

LaunchStep::LaunchStep(KeyValueStore *store, Console *console, ReviewPrompt *reviewPrompt)
    : m_store(store)
    , m_console(console)
    , m_reviewPrompt(reviewPrompt)
{
    // The store is also the context object, so the connection lasts as long as the store does,
    // even past this step; the console must stay valid for that long.
    QObject::connect(store, &KeyValueStore::writeFailed, store,
                     [console](const QString &description) { console->printLine(description); });
}

qint64 LaunchStep::nextCount(std::optional<qint64> stored)
{
    // With nothing stored the base is 1, so the first count written is 2; a stored 5 gives 6.
    const qint64 previous = stored && *stored >= 0 ? *stored : 1;
    return previous == std::numeric_limits<qint64>::max() ? previous : previous + 1;
}

void LaunchStep::run()
{
    const KeyValueStore::Batch batch(m_store);
    count();
    m_reviewPrompt->requestReviewIfNeeded();
}

void LaunchStep::countIfNotRun()
{
    if (!m_counted)
        count();
}

void LaunchStep::count()
{
    // run() does not look at this flag, so a second run() would count again.
    m_counted = true;
    const qint64 launches = nextCount(m_store->integer(CountKey));
    m_store->setInteger(CountKey, launches);
    m_console->printLine(QString::number(launches));
}
