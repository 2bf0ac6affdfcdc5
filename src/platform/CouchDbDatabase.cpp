// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CouchDbDatabase.h"

#include "LogCategories.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

struct CouchDbDatabase::Read {
    ReadCallback done;
    QString version; // the update sequence asked before the first page; empty when not asked
    QList<Document> documents;
    std::optional<QString> lastKey;
    QSet<QString> startKeys; // every key a page was asked to start from
    int pages = 0;

    void fail(const QString &description)
    {
        qCDebug(lcCatalogue) << "CouchDB read stopped after" << pages << "page(s):" << description;
        done(CollectionReadResult::failure(description));
    }
};

CouchDbDatabase::CouchDbDatabase(QUrl address, const DatabaseSettings &settings, QNetworkAccessManager *network)
    : m_databaseUrl(std::move(address))
    , m_limits{settings.transferTimeoutMs, settings.maxReplyBytes}
    , m_maxPages(std::max(1, settings.maxPages))
    , m_pageSize(settings.pageSize > 0 ? settings.pageSize : 1000)
    , m_network(network)
{
    QString path = m_databaseUrl.path(QUrl::FullyEncoded);
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // A name from the settings is one path segment whatever it holds: "/" in a name (which CouchDB
    // allows) is sent as %2F, and "..", "?" or "#" cannot reach another path or a query.
    if (path.isEmpty())
        path = QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(settings.couchDatabase));
    m_databaseUrl.setPath(path, QUrl::StrictMode);
}

bool CouchDbDatabase::isValidDatabaseName(const QString &name)
{
    static const QRegularExpression rule(QStringLiteral("^[a-z][a-z0-9_$()+/-]{0,237}$"));
    return rule.match(name).hasMatch();
}

void CouchDbDatabase::readCollection(const QString &, ReadCallback done)
{
    // The database itself is the collection: its name comes from the settings.
    auto read = std::make_shared<Read>();
    read->done = std::move(done);
    fetchPage(read);
}

QString CouchDbDatabase::updateSequence(const QJsonObject &info)
{
    const QJsonValue sequence = info.value(QLatin1String("update_seq"));
    if (sequence.isString())
        return sequence.toString();
    if (sequence.isDouble())
        return QString::number(sequence.toInteger());
    return {};
}

void CouchDbDatabase::readCollectionIfChanged(const QString &, const QString &knownVersion, ReadCallback done)
{
    auto read = std::make_shared<Read>();
    read->done = std::move(done);
    // The sequence is asked before the pages: a change made while they are read gives a newer
    // sequence than the one kept, so the next launch reads again rather than missing it.
    getJsonObject(m_network, QNetworkRequest(m_databaseUrl), m_limits, &m_replies,
                  [this, read, knownVersion](JsonReply reply) {
                      if (!reply.body) {
                          read->fail(reply.error);
                          return;
                      }
                      read->version = updateSequence(*reply.body);
                      if (!read->version.isEmpty() && read->version == knownVersion) {
                          CollectionReadResult result;
                          result.version = read->version;
                          result.unchanged = true;
                          read->done(std::move(result));
                          return;
                      }
                      fetchPage(read);
                  });
}

CouchDbDatabase::Page CouchDbDatabase::parsePage(const QJsonObject &body)
{
    Page page;
    const QJsonValue rows = body.value(QLatin1String("rows"));
    if (!rows.isArray()) {
        page.error = QStringLiteral("The catalogue server's answer has no list of rows.");
        return page;
    }
    const QJsonArray list = rows.toArray();
    page.rowCount = list.size();
    for (const QJsonValue &row : list) {
        const QString key = row[QLatin1String("id")].toString();
        page.lastKey = key;
        if (key.startsWith(QLatin1String("_design/")))
            continue;
        page.documents.append({key, row[QLatin1String("doc")].toObject().toVariantMap()});
    }
    return page;
}

void CouchDbDatabase::fetchPage(std::shared_ptr<Read> read)
{
    QUrl url = m_databaseUrl;
    url.setPath(url.path(QUrl::FullyEncoded) + QStringLiteral("/_all_docs"), QUrl::StrictMode);
    QByteArray query = "include_docs=true&limit=" + QByteArray::number(m_pageSize);
    if (read->lastKey) {
        // Resume after the last key seen: the key is a JSON string, fully percent-encoded, so no
        // character of a document's key can change the meaning of the query.
        const QByteArray key =
            QJsonDocument(QJsonArray{*read->lastKey}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
        query += "&startkey=" + QUrl::toPercentEncoding(QString::fromUtf8(key)) + "&skip=1";
    }
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);

    getJsonObject(m_network, QNetworkRequest(url), m_limits, &m_replies, [this, read](JsonReply reply) {
        if (!reply.body) {
            read->fail(reply.error);
            return;
        }
        Page page = parsePage(*reply.body);
        if (page.error) {
            read->fail(*page.error);
            return;
        }
        read->documents.append(std::move(page.documents));
        ++read->pages;
        if (page.rowCount < m_pageSize || !page.lastKey) {
            read->done({std::move(read->documents), std::nullopt, read->version, false});
            return;
        }
        // Keys of _all_docs only grow, so a start key seen before means a server going round in
        // circles; a page cap stops one that only ever makes up new keys.
        if (read->startKeys.contains(*page.lastKey)) {
            read->fail(QStringLiteral("The catalogue server sent a page it had sent before."));
            return;
        }
        if (read->pages >= m_maxPages) {
            read->fail(QStringLiteral("The catalogue has more than %1 pages.").arg(m_maxPages));
            return;
        }
        read->startKeys.insert(*page.lastKey);
        read->lastKey = page.lastKey;
        fetchPage(read);
    });
}
