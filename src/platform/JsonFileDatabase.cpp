// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JsonFileDatabase.h"

#include "LocalAddress.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

void JsonFileDatabase::readCollection(const QString &collection, ReadCallback done)
{
    QFile file(localPathOf(m_file));
    CollectionReadResult result = file.open(QIODevice::ReadOnly)
        ? parse(file.readAll(), collection)
        : CollectionReadResult::failure(QStringLiteral("The catalogue file could not be read: %1.").arg(file.errorString()));
    // Always answer later, as a remote database would, so callers see one behaviour.
    QTimer::singleShot(0, [done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
}

CollectionReadResult JsonFileDatabase::parse(const QByteArray &json, const QString &collection)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return CollectionReadResult::failure(QStringLiteral("The catalogue file is not valid JSON: %1.").arg(parseError.errorString()));
    if (!doc.isObject())
        return CollectionReadResult::failure(QStringLiteral("The catalogue file does not hold an object of collections."));
    const QJsonValue entries = doc.object().value(collection);
    if (entries.isUndefined())
        return {};
    if (!entries.isArray())
        return CollectionReadResult::failure(QStringLiteral("The catalogue file's \"%1\" is not a list of documents.").arg(collection));
    CollectionReadResult result;
    int index = 0;
    for (const QJsonValue &entry : entries.toArray()) {
        // A non-object entry becomes a document without fields, which readers reject as invalid.
        result.documents.append({QString::number(index++), entry.toObject().toVariantMap()});
    }
    return result;
}
