// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DocumentDatabase.h"

#include "CouchDbDatabase.h"
#include "FirestoreDatabase.h"
#include "JsonFileDatabase.h"

#include <QTimer>

namespace {

// Picks the backend for a catalogue address and returns it behind the DocumentDatabase interface.
// The scheme alone decides, and a prefixed one loses its prefix so that the backend gets an
// ordinary http or https address. An address that matches nothing still yields an object, whose
// reads answer with an error, so a caller learns of a bad setting through the same callback as a
// failed read.
class UnsupportedDatabase final : public DocumentDatabase {
public:
    explicit UnsupportedDatabase(QString scheme)
        : m_scheme(std::move(scheme))
    {
    }
    void readCollection(const QString &, ReadCallback done) override
    {
        const QString message = QStringLiteral("The catalogue address has an unsupported scheme \"%1\".").arg(m_scheme);
        // The zero timer leaves the answer to the event loop, so done does not run inside the
        // caller's own readCollection call.
        QTimer::singleShot(0, &m_context,
                           [done = std::move(done), message] { done(CollectionReadResult::failure(message)); });
    }

private:
    QString m_scheme;
    QObject m_context; // the answer is dropped with the database
};

// "couchdb+http://host/db" -> "http://host/db"
QUrl withoutPrefix(QUrl url, const QString &prefix)
{
    // Both callers have already matched the scheme, so the prefix is cut by length alone:
    // "couchdb+" is eight characters, which turns "couchdb+https" into "https".
    url.setScheme(url.scheme().mid(prefix.size()));
    return url;
}

} // namespace

std::unique_ptr<DocumentDatabase> makeDocumentDatabase(const DatabaseSettings &settings, QNetworkAccessManager *network)
{
    const QString scheme = settings.address.scheme().toLower();
    if (scheme == QLatin1String("file") || scheme == QLatin1String("qrc"))
        return std::make_unique<JsonFileDatabase>(settings.address, settings.maxReplyBytes);
    if (scheme == QLatin1String("couchdb+http") || scheme == QLatin1String("couchdb+https"))
        return std::make_unique<CouchDbDatabase>(withoutPrefix(settings.address, QStringLiteral("couchdb+")), settings,
                                                 network);
    if (scheme == QLatin1String("firestore+http") || scheme == QLatin1String("firestore+https"))
        return std::make_unique<FirestoreDatabase>(withoutPrefix(settings.address, QStringLiteral("firestore+")),
                                                   settings, network);
    return std::make_unique<UnsupportedDatabase>(scheme);
}
