// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/DocumentDatabase.h"

#include <QTimer>

// A database whose one read answers, a turn of the event loop later, with a prepared result.
class FakeDocumentDatabase final : public DocumentDatabase {
public:
    explicit FakeDocumentDatabase(CollectionReadResult result = {})
        : result(std::move(result))
    {
    }

    void readCollection(const QString &collection, ReadCallback done) override
    {
        requestedCollections.append(collection);
        QTimer::singleShot(0, [done = std::move(done), result = result] { done(result); });
    }

    static Document document(const QString &id, const QString &name)
    {
        return {id, {{QStringLiteral("id"), id}, {QStringLiteral("Name"), name}}};
    }

    CollectionReadResult result;
    QStringList requestedCollections;
};
