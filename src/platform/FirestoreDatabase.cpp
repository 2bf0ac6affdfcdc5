// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FirestoreDatabase.h"

#include "LogCategories.h"

#include <QJsonArray>
#include <QNetworkRequest>
#include <QSet>
#include <QUrlQuery>

#include <algorithm>

// Reads a collection page by page and turns the typed JSON of the answers into plain variants.
// readCollection creates one Read, which carries the callback, the documents gathered so far and
// the paging state; fetchPage sends a request, and its reply handler either finishes the read or
// calls fetchPage again. The handler shares ownership of the Read, which keeps it alive between
// requests and keeps separate reads apart. Pages run one after another, since each request after
// the first needs the token from the page before. An error on a later page discards the documents
// already gathered.
struct FirestoreDatabase::Read {
    QString collection;
    ReadCallback done;
    QList<Document> documents;
    QString pageToken;
    QSet<QString> seenTokens; // all of them: a server may go round a longer circle than A, A
    int pages = 0;

    // pages counts the pages already accepted, so a failure of the very first request logs 0.
    void fail(const QString &description)
    {
        qCDebug(lcCatalogue) << "Firestore read stopped after" << pages << "page(s):" << description;
        done(CollectionReadResult::failure(description));
    }
};

FirestoreDatabase::FirestoreDatabase(QUrl documentsRoot, const DatabaseSettings &settings,
                                     QNetworkAccessManager *network)
    : m_root(std::move(documentsRoot))
    , m_apiKey(settings.apiKey.toUtf8())
    , m_limits{settings.transferTimeoutMs, settings.maxReplyBytes}
    , m_maxPages(std::max(1, settings.maxPages))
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

// A missing "documents" member counts as an empty page, so an empty collection reads successfully,
// while a member of another type is an error. An entry without a name or fields is still returned,
// with an empty key or an empty map.
FirestoreDatabase::Page FirestoreDatabase::parsePage(const QJsonObject &body)
{
    Page page;
    const QJsonValue documents = body.value(QLatin1String("documents"));
    if (!documents.isUndefined() && !documents.isArray()) {
        page.error = QStringLiteral("The catalogue server's answer has no list of documents.");
        return page;
    }
    for (const QJsonValue &document : documents.toArray()) {
        QVariantMap fields;
        const QJsonObject typed = document[QLatin1String("fields")].toObject();
        for (auto it = typed.begin(); it != typed.end(); ++it)
            fields.insert(it.key(), fromTypedValue(it.value().toObject()));
        page.documents.append({document[QLatin1String("name")].toString(), fields});
    }
    page.nextPageToken = body.value(QLatin1String("nextPageToken")).toString();
    return page;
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
    // QUrlQuery takes values as already percent-encoded and leaves a "+" as it is, which many
    // servers read as a space. Encoding first turns a token "a+b" into "a%2Bb", so it comes back
    // to the server unchanged.
    if (!read->pageToken.isEmpty())
        query.addQueryItem(QStringLiteral("pageToken"), QString::fromUtf8(QUrl::toPercentEncoding(read->pageToken)));
    url.setQuery(query);
    QNetworkRequest request(url);
    if (!m_apiKey.isEmpty())
        request.setRawHeader("X-Goog-Api-Key", m_apiKey);

    getJsonObject(m_network, request, m_limits, &m_replies, [this, read](JsonReply reply) {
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
        // The end is tested before the page limit, so a collection that just fills the allowed
        // pages succeeds. With m_maxPages at 2, a second page without a token completes the read,
        // and a second page with one fails below.
        if (page.nextPageToken.isEmpty()) {
            read->done({std::move(read->documents), std::nullopt, {}, false});
            return;
        }
        if (read->seenTokens.contains(page.nextPageToken)) {
            read->fail(QStringLiteral("The catalogue server repeated a page token."));
            return;
        }
        if (read->pages >= m_maxPages) {
            read->fail(QStringLiteral("The catalogue has more than %1 pages.").arg(m_maxPages));
            return;
        }
        read->seenTokens.insert(page.nextPageToken);
        read->pageToken = page.nextPageToken;
        fetchPage(read);
    });
}

QVariant FirestoreDatabase::fromTypedValue(const QJsonObject &value)
{
    if (value.contains(QLatin1String("stringValue")))
        return value.value(QLatin1String("stringValue")).toString();
    // The integer arrives as text, which spares 64-bit values the rounding of a JSON number held
    // as a double.
    if (value.contains(QLatin1String("integerValue")))
        return value.value(QLatin1String("integerValue")).toString().toLongLong();
    if (value.contains(QLatin1String("doubleValue")))
        return value.value(QLatin1String("doubleValue")).toDouble();
    if (value.contains(QLatin1String("booleanValue")))
        return value.value(QLatin1String("booleanValue")).toBool();
    // A QVariant holding nullptr is valid though null, which keeps an explicit null field apart
    // from a missing one.
    if (value.contains(QLatin1String("nullValue")))
        return QVariant::fromValue(nullptr);
    if (value.contains(QLatin1String("arrayValue"))) {
        QVariantList list;
        // If "values" is absent, the undefined member converts to an empty array and the result is
        // an empty list.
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
