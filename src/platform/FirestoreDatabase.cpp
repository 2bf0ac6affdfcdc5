// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FirestoreDatabase.h"

#include "NetworkReplies.h"

#include <QJsonArray>
#include <QNetworkRequest>
#include <QUrlQuery>

struct FirestoreDatabase::Read {
    QString collection;
    ReadCallback done;
    QList<Document> documents;
    QString pageToken;
};

FirestoreDatabase::FirestoreDatabase(QUrl documentsRoot, const DatabaseSettings &settings, QNetworkAccessManager *network)
    : m_root(std::move(documentsRoot))
    , m_apiKey(settings.apiKey.toUtf8())
    , m_timeoutMs(settings.transferTimeoutMs)
    , m_pageSize(settings.pageSize > 0 ? settings.pageSize : 300)
    , m_network(network)
{
}

void FirestoreDatabase::readCollection(const QString &collection, ReadCallback done)
{
    auto read = std::make_shared<Read>();
    read->collection = collection;
    read->done = std::move(done);
    fetchPage(read);
}

void FirestoreDatabase::fetchPage(std::shared_ptr<Read> read)
{
    QUrl url = m_root;
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    url.setPath(path + read->collection);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("pageSize"), QString::number(m_pageSize));
    if (!read->pageToken.isEmpty())
        query.addQueryItem(QStringLiteral("pageToken"), QString::fromUtf8(QUrl::toPercentEncoding(read->pageToken)));
    url.setQuery(query);
    QNetworkRequest request(url);
    if (!m_apiKey.isEmpty())
        request.setRawHeader("X-Goog-Api-Key", m_apiKey);

    getJsonObject(m_network, request, m_timeoutMs, [this, read](JsonReply reply) {
        if (!reply.body) {
            read->done(CollectionReadResult::failure(reply.error));
            return;
        }
        const QJsonValue documents = reply.body->value(QLatin1String("documents"));
        if (!documents.isUndefined() && !documents.isArray()) {
            read->done(CollectionReadResult::failure(QStringLiteral("The catalogue server's answer has no list of documents.")));
            return;
        }
        for (const QJsonValue &document : documents.toArray()) {
            QVariantMap fields;
            const QJsonObject typed = document[QLatin1String("fields")].toObject();
            for (auto it = typed.begin(); it != typed.end(); ++it)
                fields.insert(it.key(), fromTypedValue(it.value().toObject()));
            read->documents.append({document[QLatin1String("name")].toString(), fields});
        }
        const QString next = reply.body->value(QLatin1String("nextPageToken")).toString();
        if (next.isEmpty()) {
            read->done({std::move(read->documents), std::nullopt});
            return;
        }
        if (next == read->pageToken) {
            read->done(CollectionReadResult::failure(QStringLiteral("The catalogue server repeated a page token.")));
            return;
        }
        read->pageToken = next;
        fetchPage(read);
    });
}

QVariant FirestoreDatabase::fromTypedValue(const QJsonObject &value)
{
    if (value.contains(QLatin1String("stringValue")))
        return value.value(QLatin1String("stringValue")).toString();
    if (value.contains(QLatin1String("integerValue")))
        return value.value(QLatin1String("integerValue")).toString().toLongLong();
    if (value.contains(QLatin1String("doubleValue")))
        return value.value(QLatin1String("doubleValue")).toDouble();
    if (value.contains(QLatin1String("booleanValue")))
        return value.value(QLatin1String("booleanValue")).toBool();
    if (value.contains(QLatin1String("nullValue")))
        return QVariant::fromValue(nullptr);
    if (value.contains(QLatin1String("arrayValue"))) {
        QVariantList list;
        for (const QJsonValue &item : value.value(QLatin1String("arrayValue"))[QLatin1String("values")].toArray())
            list.append(fromTypedValue(item.toObject()));
        return list;
    }
    if (value.contains(QLatin1String("mapValue"))) {
        QVariantMap map;
        const QJsonObject fields = value.value(QLatin1String("mapValue"))[QLatin1String("fields")].toObject();
        for (auto it = fields.begin(); it != fields.end(); ++it)
            map.insert(it.key(), fromTypedValue(it.value().toObject()));
        return map;
    }
    // Timestamps, references, bytes, points: kept in their typed form, never as plain text.
    return value.toVariantMap();
}
