// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CouchDbDatabase.h"

#include "NetworkReplies.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkRequest>

struct CouchDbDatabase::Read {
    ReadCallback done;
    QList<Document> documents;
    std::optional<QString> lastKey;
};

CouchDbDatabase::CouchDbDatabase(QUrl address, const DatabaseSettings &settings, QNetworkAccessManager *network)
    : m_databaseUrl(std::move(address))
    , m_timeoutMs(settings.transferTimeoutMs)
    , m_pageSize(settings.pageSize > 0 ? settings.pageSize : 1000)
    , m_network(network)
{
    QString path = m_databaseUrl.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (path.isEmpty())
        path = QLatin1Char('/') + settings.couchDatabase;
    m_databaseUrl.setPath(path);
}

void CouchDbDatabase::readCollection(const QString &, ReadCallback done)
{
    // The database itself is the collection: its name comes from the settings.
    auto read = std::make_shared<Read>();
    read->done = std::move(done);
    fetchPage(read);
}

void CouchDbDatabase::fetchPage(std::shared_ptr<Read> read)
{
    QUrl url = m_databaseUrl;
    url.setPath(url.path() + QStringLiteral("/_all_docs"));
    QByteArray query = "include_docs=true&limit=" + QByteArray::number(m_pageSize);
    if (read->lastKey) {
        // Resume after the last key seen: the key is a JSON string, fully percent-encoded, so no
        // character of a document's key can change the meaning of the query.
        const QByteArray key = QJsonDocument(QJsonArray{*read->lastKey}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
        query += "&startkey=" + QUrl::toPercentEncoding(QString::fromUtf8(key)) + "&skip=1";
    }
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);

    getJsonObject(m_network, QNetworkRequest(url), m_timeoutMs, [this, read](JsonReply reply) {
        if (!reply.body) {
            read->done(CollectionReadResult::failure(reply.error));
            return;
        }
        const QJsonValue rows = reply.body->value(QLatin1String("rows"));
        if (!rows.isArray()) {
            read->done(CollectionReadResult::failure(QStringLiteral("The catalogue server's answer has no list of rows.")));
            return;
        }
        const QJsonArray page = rows.toArray();
        for (const QJsonValue &row : page) {
            const QString key = row[QLatin1String("id")].toString();
            read->lastKey = key;
            if (key.startsWith(QLatin1String("_design/")))
                continue;
            read->documents.append({key, row[QLatin1String("doc")].toObject().toVariantMap()});
        }
        if (page.size() < m_pageSize || !read->lastKey) {
            read->done({std::move(read->documents), std::nullopt});
            return;
        }
        fetchPage(read);
    });
}
