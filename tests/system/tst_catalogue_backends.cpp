// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HostileCatalogueServer.h"
#include "TestServers.h"

#include "catalogue/SoundDocuments.h"
#include "catalogue/ViewModel.h"
#include "platform/Console.h"
#include "platform/DocumentDatabase.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

using HostileAnswer = std::function<void(QTcpSocket *, int)>;
// QTest passes data columns around as QVariant, so the std::function has to be a known metatype
// before addColumn<HostileAnswer> and QFETCH can carry it. The macro specializes a global template
// and so stands outside the anonymous namespace.
Q_DECLARE_METATYPE(HostileAnswer)

namespace {

// knownVersion: read only if changed since that version (an empty one reads everything).
CollectionReadResult readAll(DocumentDatabase &database, const std::optional<QString> &knownVersion = std::nullopt)
{
    // The callback writes to these locals by reference, so the function stays here running the
    // event loop until the answer has come.
    std::optional<CollectionReadResult> result;
    int calls = 0;
    auto done = [&](CollectionReadResult r) {
        ++calls;
        result = std::move(r);
    };
    // No version and an empty version take different paths: nullopt calls readCollection, while an
    // empty string still goes through readCollectionIfChanged and must come back with everything.
    if (knownVersion)
        database.readCollectionIfChanged(QStringLiteral("Sounds"), *knownVersion, done);
    else
        database.readCollection(QStringLiteral("Sounds"), done);
    // qFatal ends the whole test program. QVERIFY would not do in this helper, because it leaves
    // with a plain return and a result is due here.
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 60000))
        qFatal("the read never answered");
    QTest::qWait(50); // a second answer would arrive by now
    if (calls != 1)
        qFatal("the read answered %d times", calls);
    return *result;
}

// Turns a result into "id:name" strings such as "s1:Rain", in the order of the parsed sounds.
// Documents that soundsFromDocuments rejects are absent, so comparing this list checks order,
// content and filtering together.
QStringList soundsOf(const CollectionReadResult &result)
{
    QStringList names;
    for (const Sound &sound : soundsFromDocuments(result.documents).sounds)
        names << sound.id + QLatin1Char(':') + sound.nameSound;
    return names;
}

// Serves recorded Firestore pages: the first page without a pageToken, the second for the
// token the first one names. It remembers what each request carried.
class FirestoreFixtureServer : public QObject {
public:
    FirestoreFixtureServer()
    {
        // Without a port argument the system picks a free one, which root() reads back. Test
        // programs can therefore run side by side.
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
    }
    QUrl root() const
    {
        return QUrl(
            QStringLiteral("firestore+http://127.0.0.1:%1/v1/projects/sonavia-test/databases/(default)/documents")
                .arg(server.serverPort()));
    }

    // Holds the request target, that is path and query, still percent-encoded as it came over the
    // wire, so a test can check the encoding itself.
    QStringList requestLines;
    // Gains an entry for each key header seen. A request sent without the key leaves this list
    // shorter than requestLines.
    QStringList apiKeys;

private:
    // Treats what one readyRead delivers as the whole request, which suits short requests without
    // a body. Recording comes before the choice of an answer, so refused requests are remembered
    // too.
    void answer(QTcpSocket *socket)
    {
        const QByteArray request = socket->readAll();
        const QList<QByteArray> lines = request.split('\n');
        // "GET /path?query HTTP/1.1" split at spaces has the target at index 1. value() gives an
        // empty array for a malformed line where at() would assert.
        const QByteArray target = lines.value(0).split(' ').value(1);
        requestLines << QString::fromLatin1(target);
        // Header names are case-insensitive, hence the lowered comparison. The value is cut from
        // the original line, as a key's case matters: 15 is the length of "x-goog-api-key:", and
        // trimmed() drops the space before the value and the \r left over from splitting at \n.
        for (const QByteArray &line : lines)
            if (line.toLower().startsWith("x-goog-api-key:"))
                apiKeys << QString::fromLatin1(line.mid(15).trimmed());
        const QUrlQuery query(QUrl(QString::fromLatin1(target)));
        // Decoding turns %2B, %2F and %3D back into +, / and =. QUrlQuery also leaves a bare + as
        // it is, so this lookup would accept a token sent unescaped; the test checks the escaping
        // against requestLines instead.
        const QString token = query.queryItemValue(QStringLiteral("pageToken"), QUrl::FullyDecoded);
        // An unknown token leaves the file name empty, and the 400 answer prepared below then
        // stands. A reader that garbles the token gets an error and not a repeated first page.
        QString file = token.isEmpty()                              ? QStringLiteral("firestore_sounds_page1.json")
                       : token == QLatin1String("AFTOeJw+page/2==") ? QStringLiteral("firestore_sounds_page2.json")
                                                                    : QString();
        QByteArray body = "{\"error\":{\"code\":400,\"message\":\"bad page token\"}}";
        QByteArray status = "400 Bad Request";
        if (!file.isEmpty()) {
            // The source directory is compiled in, so the recorded pages are found whatever the
            // working directory is.
            QFile f(QStringLiteral(SONAVIA_SOURCE_DIR "/tests/system/data/") + file);
            f.open(QIODevice::ReadOnly);
            body = f.readAll();
            status = "200 OK";
        }
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // Closes after the pending bytes are written, so the answer is not cut short. Each request
        // therefore needs a new connection, as the Connection header announces.
        socket->disconnectFromHost();
    }

    QTcpServer server;
};

// Answers every request with one fixed raw response, or never answers when it is empty.
class RawServer : public QObject {
public:
    explicit RawServer(QByteArray response)
        : m_response(std::move(response))
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // The request is read and dropped. With an empty response the socket then
                    // stays open and silent, and the client's own timeout has to end the read.
                    socket->readAll();
                    if (!m_response.isEmpty()) {
                        socket->write(m_response);
                        socket->disconnectFromHost();
                    }
                });
            }
        });
    }
    quint16 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
    QByteArray m_response;
};

// Resident memory of this process, in bytes.
qint64 residentBytes()
{
    // The second field of statm is the resident size in pages, counted here as 4096 bytes each:
    // 2000 pages give 8192000 bytes.
    QFile status(QStringLiteral("/proc/self/statm"));
    status.open(QIODevice::ReadOnly);
    return status.readAll().split(' ').value(1).toLongLong() * 4096;
}

// A CouchDB _all_docs page of rows with the given keys.
QByteArray couchPage(const QStringList &keys)
{
    // The rows are well formed and hold usable sounds, so a failing read can be blamed on the
    // paging. Two keys fill a page at the pageSize of 2 the hostile test sets, which gives the
    // reader a reason to ask for more.
    QJsonArray rows;
    for (const QString &key : keys)
        rows.append(
            QJsonObject{{"id", key}, {"key", key}, {"doc", QJsonObject{{"id", key}, {"Name", "Sound " + key}}}});
    return QJsonDocument(QJsonObject{{"rows", rows}}).toJson(QJsonDocument::Compact);
}

// One valid document, Rain with the id "s", in Firestore's typed-value form. A token promises a
// further page; an empty one leaves nextPageToken out, which makes this the last page.
QByteArray firestorePage(const QString &token)
{
    QJsonObject page{{"documents", QJsonArray{QJsonObject{
                                       {"name", "d"},
                                       {"fields", QJsonObject{{"id", QJsonObject{{"stringValue", "s"}}},
                                                              {"Name", QJsonObject{{"stringValue", "Rain"}}}}}}}}};
    if (!token.isEmpty())
        page.insert(QStringLiteral("nextPageToken"), token);
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}

// The length matches the body, so a body that is broken JSON still arrives as a complete,
// successful reply and reaches the parser.
QByteArray httpOk(const QByteArray &body)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace

// Runs the database backends over real sockets. CouchDB tests talk to the server named in the
// environment and fill a new database each; Firestore and hostile tests bring their own loopback
// servers. Most reads share one network manager and go through readAll(), while the hostile test
// drives a ViewModel and the cancelling test calls the database directly.
class TestCatalogueBackends : public QObject {
    Q_OBJECT

    QNetworkAccessManager network;
    // Numbers the databases of this run: sounds_1, sounds_2 and so on. They are not dropped
    // afterwards and the count starts over in the next run, so the server is expected to start
    // without them.
    int databaseNumber = 0;

    QUrl couch() const { return TestServers::couchDb(); }

    // Sends one request and blocks in a local event loop until it has finished. Errors are not
    // reported here: a setup request that fails shows up as a wrong result in the test that needed
    // it. The path is appended to the address as text and brings its own leading slash.
    QByteArray send(const QByteArray &verb, const QString &path, const QByteArray &body = {})
    {
        QNetworkRequest request(QUrl(couch().toString() + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply *reply = network.sendCustomRequest(request, verb, body);
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        // Deletion waits for a later turn of the event loop, so the reply can still be read on the
        // next line.
        reply->deleteLater();
        return reply->readAll();
    }

    // A fresh database holding documents; returns its name.
    QString createDatabase(const QJsonArray &documents)
    {
        const QString name = QStringLiteral("sounds_%1").arg(++databaseNumber);
        send("PUT", QLatin1Char('/') + name);
        // Uploads in slices of 5000 to keep single requests moderate: 12000 documents would go out
        // as 5000, 5000 and 2000. An empty list posts nothing and leaves an empty database.
        // CouchDB makes up an _id for a document that has none.
        for (qsizetype i = 0; i < documents.size(); i += 5000)
            send("POST", QLatin1Char('/') + name + QStringLiteral("/_bulk_docs"),
                 QJsonDocument(
                     QJsonObject{{"docs", QJsonArray::fromVariantList(documents.toVariantList().mid(i, 5000))}})
                     .toJson(QJsonDocument::Compact));
        return name;
    }

    // Settings for a CouchDB read. With the default empty path the address names no database and
    // couchDatabase decides; a path such as "/sounds_3" names it in the address.
    DatabaseSettings couchSettings(const QString &database, const QString &path = {})
    {
        DatabaseSettings settings;
        QUrl address = couch();
        // The scheme selects the backend as well as the transport. couch() returns a copy, so
        // changing it here leaves the address used by send() alone.
        address.setScheme(QStringLiteral("couchdb+http"));
        address.setPath(path);
        settings.address = address;
        settings.couchDatabase = database;
        settings.transferTimeoutMs = 10000;
        return settings;
    }

private slots:
    void init()
    {
        // Runs before each test function and goes by its name: those starting with "firestore" or
        // "hostile" need no outside server. A new test that brings its own server must use one of
        // these prefixes, or it is skipped when the variable is missing.
        const QString test = QString::fromLatin1(QTest::currentTestFunction());
        if (!test.startsWith(QLatin1String("firestore")) && !test.startsWith(QLatin1String("hostile")) &&
            couch().isEmpty())
            QSKIP("SONAVIA_TEST_COUCHDB_URL is not set: run through scripts/test");
    }

    void couchDbReadsDocumentsInKeyOrderAndSkipsDesignDocuments()
    {
        // Inserted as c, a, b, so the expected s1, s2, s3 can come only from ordering by _id. The
        // design document carries a usable id and Name on purpose: it would show up in the list if
        // it were not left out.
        const QString name = createDatabase({
            QJsonObject{{"_id", "c-doc"}, {"id", "s3"}, {"Name", "Wind"}},
            QJsonObject{{"_id", "a-doc"}, {"id", "s1"}, {"Name", "Rain On Roof"}},
            QJsonObject{{"_id", "b-doc"}, {"id", "s2"}, {"Name", "Ocean Waves"}, {"extra", true}},
            QJsonObject{{"_id", "_design/views"}, {"id", "design"}, {"Name", "Not A Sound"}},
        });
        const auto database = makeDocumentDatabase(couchSettings(name), &network);
        const CollectionReadResult result = readAll(*database);
        QVERIFY2(!result.error, qPrintable(result.error.value_or(QString())));
        QCOMPARE(soundsOf(result), (QStringList{"s1:Rain On Roof", "s2:Ocean Waves", "s3:Wind"}));
    }

    void couchDbPagesThroughLargeDatabases()
    {
        QJsonArray documents;
        // Padding to five digits makes text order equal number order: doc-00002 sorts before
        // doc-00010, while doc-2 would sort after doc-10. The checks by position below depend on
        // it.
        for (int i = 0; i < 2500; ++i)
            documents.append(QJsonObject{{"_id", QStringLiteral("doc-%1").arg(i, 5, 10, QLatin1Char('0'))},
                                         {"id", QString::number(i)},
                                         {"Name", QStringLiteral("Sound %1").arg(i)}});
        // Keys that need escaping in the next page's start key.
        documents.append(QJsonObject{{"_id", "doc-99999 \"quoted\" & + ?"}, {"id", "odd"}, {"Name", "Odd Key"}});
        const QString name = createDatabase(documents);
        DatabaseSettings settings = couchSettings(name);
        // 2501 documents at 1000 a page cross two page boundaries, the places where a document
        // could be lost or read twice.
        settings.pageSize = 1000;
        const auto database = makeDocumentDatabase(settings, &network);
        const CollectionReadResult result = readAll(*database);
        QVERIFY2(!result.error, qPrintable(result.error.value_or(QString())));
        const QStringList sounds = soundsOf(result);
        QCOMPARE(sounds.size(), 2501);
        QCOMPARE(sounds.first(), QStringLiteral("0:Sound 0"));
        QCOMPARE(sounds.at(2499), QStringLiteral("2499:Sound 2499"));
        QCOMPARE(sounds.last(), QStringLiteral("odd:Odd Key"));
        // The count alone would miss one document lost and another doubled at a page boundary; the
        // set shows that the 2501 entries are distinct.
        QCOMPARE(QSet<QString>(sounds.begin(), sounds.end()).size(), 2501);
    }

    // The update sequence is asked first: the same one reads no page; a change reads them all.
    void couchDbReadsAgainOnlyWhatChanged()
    {
        const QString name = createDatabase({QJsonObject{{"id", "s1"}, {"Name", "Rain"}}});
        const auto database = makeDocumentDatabase(couchSettings(name), &network);
        // The empty version says that nothing is known yet. The answer must bring the documents
        // and a version to ask with next time.
        const CollectionReadResult first = readAll(*database, QString());
        QVERIFY2(!first.error, qPrintable(first.error.value_or(QString())));
        QVERIFY(!first.version.isEmpty());
        QVERIFY(!first.unchanged);
        QCOMPARE(soundsOf(first), QStringList{"s1:Rain"});

        const CollectionReadResult same = readAll(*database, first.version);
        QVERIFY(same.unchanged);
        QVERIFY(same.documents.isEmpty());
        // The version comes back even when nothing changed, so a caller can store it after either
        // outcome.
        QCOMPARE(same.version, first.version);

        send("POST", QLatin1Char('/') + name, R"({"id":"s2","Name":"Wind"})");
        const CollectionReadResult changed = readAll(*database, first.version);
        QVERIFY(!changed.unchanged);
        QVERIFY(changed.version != first.version);
        // Both documents come back, not just the new one. Their _ids were made up by the server,
        // so their order is not predictable and the test counts them instead.
        QCOMPARE(soundsOf(changed).size(), 2);
    }

    void couchDbDatabaseNamedInTheAddress()
    {
        // The name in couchDatabase is one this test never creates, so the read succeeds only if
        // the address takes precedence.
        const QString name = createDatabase({QJsonObject{{"id", "x"}, {"Name", "Campfire"}}});
        const auto database =
            makeDocumentDatabase(couchSettings(QStringLiteral("unused"), QLatin1Char('/') + name), &network);
        QCOMPARE(soundsOf(readAll(*database)), QStringList{"x:Campfire"});
    }

    void couchDbKeepsValidDocumentsAroundInvalidOnes()
    {
        // A numeric id and a missing id each cost one document, not the read. The reader passes
        // the documents on and soundsFromDocuments does the sorting out, hence the skipped count
        // of 2.
        const QString name = createDatabase({
            QJsonObject{{"_id", "1"}, {"id", "s1"}, {"Name", "Campfire"}},
            QJsonObject{{"_id", "2"}, {"id", 2}, {"Name", "Number Id"}},
            QJsonObject{{"_id", "3"}, {"Name", "No Id"}},
            QJsonObject{{"_id", "4"}, {"id", "s4"}, {"Name", "Pink Noise"}},
        });
        const auto database = makeDocumentDatabase(couchSettings(name), &network);
        const CollectionReadResult result = readAll(*database);
        QCOMPARE(soundsOf(result), (QStringList{"s1:Campfire", "s4:Pink Noise"}));
        QCOMPARE(soundsFromDocuments(result.documents).skipped, 2);
    }

    void couchDbFailuresAreDescribed_data()
    {
        QTest::addColumn<bool>("serverDown");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing database") << false << QStringLiteral("status 404");
        QTest::newRow("stopped server") << true << QStringLiteral("refused");
    }
    void couchDbFailuresAreDescribed()
    {
        QFETCH(bool, serverDown);
        QFETCH(QString, expected);
        DatabaseSettings settings = couchSettings(QStringLiteral("no_such_database"));
        if (serverDown) {
            // A port that was just free: nothing listens there.
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost);
            const quint16 port = probe.serverPort();
            probe.close();
            settings.address.setPort(port);
        }
        const auto database = makeDocumentDatabase(settings, &network);
        const CollectionReadResult result = readAll(*database);
        QVERIFY(result.error);
        QVERIFY2(result.error->contains(expected), qPrintable(*result.error));
        // The description is meant to be shown or logged, so it names the failure without the
        // server's address.
        QVERIFY(!result.error->contains(QLatin1String("127.0.0.1")));
        QVERIFY(result.documents.isEmpty());
    }

    void firestoreBadAnswersFailQuietly_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<QString>("expected");
        QTest::newRow("malformed JSON") << httpOk("{\"documents\": [") << QStringLiteral("malformed JSON");
        QTest::newRow("not an object") << httpOk("[1, 2]") << QStringLiteral("not an object");
        QTest::newRow("documents not a list") << httpOk("{\"documents\": 3}") << QStringLiteral("no list of documents");
        QTest::newRow("server error")
            << QByteArray("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
            << QStringLiteral("status 500");
        // An empty response makes RawServer keep silent, so this row depends on the transfer
        // timeout set below.
        QTest::newRow("never answers") << QByteArray() << QStringLiteral("timed out");
    }
    void firestoreBadAnswersFailQuietly()
    {
        QFETCH(QByteArray, response);
        QFETCH(QString, expected);
        RawServer server(response);
        DatabaseSettings settings;
        settings.address = QUrl(QStringLiteral("firestore+http://127.0.0.1:%1/v1/documents").arg(server.port()));
        // Short, because the silent server makes the test wait for the full time. The other rows
        // are answered at once over loopback.
        settings.transferTimeoutMs = 500;
        const auto database = makeDocumentDatabase(settings, &network);
        const CollectionReadResult result = readAll(*database);
        QVERIFY(result.error);
        QVERIFY2(result.error->contains(expected), qPrintable(*result.error));
    }

    void firestoreEmptyCollectionAnswersNothing()
    {
        // Firestore leaves the "documents" field out when a collection is empty. A missing field
        // therefore means no documents, while one of the wrong type, as in the test above, is an
        // error.
        RawServer server(httpOk("{}"));
        DatabaseSettings settings;
        settings.address = QUrl(QStringLiteral("firestore+http://127.0.0.1:%1/v1/documents").arg(server.port()));
        const auto database = makeDocumentDatabase(settings, &network);
        const CollectionReadResult result = readAll(*database);
        QVERIFY(!result.error);
        QVERIFY(result.documents.isEmpty());
    }

    // Servers that misbehave on purpose. Each read ends with exactly one console line within its
    // limits, the list stays empty, the key never leaves its server and memory stays bounded.
    void hostileServersCostOneLine_data()
    {
        using Server = HostileCatalogueServer;
        QTest::addColumn<QString>("backend");
        QTest::addColumn<HostileAnswer>("answer");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("requests");
        // Has no Content-Length and opens an array that is never closed, so neither the header nor
        // the JSON tells the reader when to stop. The byte limit must do it.
        const QByteArray streaming =
            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n{\"rows\":[";
        QTest::newRow("never-ending body")
            << "couchdb" << HostileAnswer([=](QTcpSocket *s, int) { Server::endlessBody(s, streaming); })
            << "larger than 1048576 bytes" << 1;
        // Few bytes are sent and the connection stays open. Since the row expects the size error
        // and not a timeout, the announced length alone must be enough to refuse the reply.
        QTest::newRow("huge Content-Length") << "firestore" << HostileAnswer([](QTcpSocket *s, int) {
            s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                     "2000000000\r\n\r\n{\"documents\":[");
        }) << "larger than 1048576 bytes" << 1;
        // Data keeps arriving, so a timeout that starts afresh with each byte would not end this
        // read in time. It takes a limit on the whole transfer.
        QTest::newRow("one byte at a time") << "couchdb" << HostileAnswer([](QTcpSocket *s, int) {
            Server::trickle(s, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n",
                            50);
        }) << "timed out" << 1;
        // Each request gets the same keys a and b. The second page brings nothing new, which ends
        // the read after 2 requests.
        QTest::newRow("repeated key") << "couchdb" << HostileAnswer([](QTcpSocket *s, int) {
            Server::answer(s, "200 OK", couchPage({"a", "b"}));
        }) << "sent a page it had sent before"
                                      << 2;
        // The number of the request is part of the keys: k000001a and k000001b, then k000002a and
        // k000002b. They keep rising and never repeat, so the page limit of 5 is what stops the
        // read.
        QTest::newRow("endless new keys") << "couchdb" << HostileAnswer([](QTcpSocket *s, int n) {
            Server::answer(s, "200 OK",
                           couchPage({QStringLiteral("k%1a").arg(n, 6, 10, QLatin1Char('0')),
                                      QStringLiteral("k%1b").arg(n, 6, 10, QLatin1Char('0'))}));
        }) << "more than 5 pages" << 5;
        // The tokens run A, B, A. Comparing with the previous token alone would never notice the
        // loop; remembering those already seen stops it at the third reply.
        QTest::newRow("alternating tokens") << "firestore" << HostileAnswer([](QTcpSocket *s, int n) {
            Server::answer(s, "200 OK", firestorePage(n % 2 ? "A" : "B"));
        }) << "repeated a page token" << 3;
        QTest::newRow("endless new tokens") << "firestore" << HostileAnswer([](QTcpSocket *s, int n) {
            Server::answer(s, "200 OK", firestorePage(QString::number(n)));
        }) << "more than 5 pages" << 5;
        // The server's message tries to clear the terminal, to add a line that looks genuine and
        // to flood the console with 200000 characters. The checks on the line's length, line
        // breaks and escape character below answer these.
        QTest::newRow("500 with control characters") << "firestore" << HostileAnswer([](QTcpSocket *s, int) {
            const QString message = QStringLiteral("\x1b[2J\x1b[31mForged\nThe catalogue was loaded.\r") +
                                    QString(200000, QLatin1Char('x'));
            Server::answer(s, "500 Internal Server Error",
                           QJsonDocument(QJsonObject{{"error", QJsonObject{{"message", message}}}}).toJson());
        }) << "status 500" << 1;
    }
    void hostileServersCostOneLine()
    {
        QFETCH(QString, backend);
        QFETCH(HostileAnswer, answer);
        QFETCH(QString, expected);
        QFETCH(int, requests);
        HostileCatalogueServer server(answer);
        DatabaseSettings settings;
        settings.address = QUrl(backend + QStringLiteral("+") + server.origin() + QStringLiteral("/v1/documents"));
        settings.couchDatabase = QStringLiteral("sounds");
        settings.apiKey = QStringLiteral("SECRET-KEY-42");
        // Tight limits keep the rows quick, and the expected texts repeat them: 1024 * 1024 is the
        // 1048576 in the size error, and 5 is the page count in the paging error. Changing one
        // means changing the rows.
        settings.transferTimeoutMs = 1500;
        settings.maxReplyBytes = 1024 * 1024;
        settings.maxPages = 5;
        settings.pageSize = 2;
        const auto database = makeDocumentDatabase(settings, &network);
        MemoryConsole console;
        // The view model is declared after the database and the console it points to, so it is
        // destroyed before them.
        ViewModel vm(database.get(), &console);
        // The spy is connected before the fetch starts, so that even an immediate answer is
        // counted.
        QSignalSpy finished(&vm, &ViewModel::fetchFinished);
        const qint64 memoryBefore = residentBytes();
        QElapsedTimer clock;
        clock.start();
        vm.fetchSounds();
        // The 20 seconds merely catch a hang; the limit that matters is the 5 seconds checked
        // below.
        QVERIFY(finished.wait(20000));
        const qint64 elapsed = clock.elapsed();
        QTest::qWait(100); // a second line would arrive by now
        QCOMPARE(console.lines.size(), 1);
        const QString line = console.lines.first();
        QVERIFY2(line.contains(expected), qPrintable(line));
        QVERIFY2(line.size() <= 300 && !line.contains(QLatin1Char('\n')) && !line.contains(QChar(0x1b)),
                 qPrintable(line));
        QVERIFY(!line.contains(QLatin1String("SECRET-KEY-42")) && !line.contains(QLatin1String("127.0.0.1")));
        QCOMPARE(vm.sounds()->rowCount(), 0);
        QCOMPARE(server.requests.size(), requests);
        QVERIFY2(elapsed < 5000, qPrintable(QString::number(elapsed)));
        // The hostile server lives in this same process, so its buffers count too. The 64 MiB
        // leaves room for them and for the allocator, yet a reader that kept an endless body would
        // go beyond it.
        const qint64 growth = residentBytes() - memoryBefore;
        qInfo("resident memory grew by %lld KB", growth / 1024);
        QVERIFY2(growth < 64 * 1024 * 1024, qPrintable(QString::number(growth)));
    }

    void firestoreRedirectsStayOnTheirServer_data()
    {
        QTest::addColumn<bool>("sameServer");
        QTest::newRow("same server: followed, with the key") << true;
        QTest::newRow("another server: refused, the key stays home") << false;
    }
    void firestoreRedirectsStayOnTheirServer()
    {
        QFETCH(bool, sameServer);
        // This server would answer with a valid page, so a redirect followed by mistake would
        // succeed and be noticed by the checks below.
        HostileCatalogueServer elsewhere(
            [](QTcpSocket *s, int) { HostileCatalogueServer::answer(s, "200 OK", firestorePage({})); });
        // The first request is redirected and later ones get a page. The lambda refers to the
        // server above, which is declared first and so outlives this one.
        HostileCatalogueServer server([&](QTcpSocket *s, int n) {
            if (n > 1) {
                HostileCatalogueServer::answer(s, "200 OK", firestorePage({}));
                return;
            }
            // "localhost" is another host than 127.0.0.1 even where it leads to the same machine.
            const QByteArray target = sameServer
                                          ? QByteArray("/v1/moved/Sounds")
                                          : "http://localhost:" + QByteArray::number(elsewhere.port()) + "/v1/Sounds";
            HostileCatalogueServer::answer(s, "307 Temporary Redirect", {}, "Location: " + target + "\r\n");
        });
        DatabaseSettings settings;
        settings.address = QUrl(QStringLiteral("firestore+") + server.origin() + QStringLiteral("/v1"));
        settings.apiKey = QStringLiteral("SECRET-KEY-42");
        const auto database = makeDocumentDatabase(settings, &network);
        const CollectionReadResult result = readAll(*database);
        // An error is expected exactly when the redirect leads to another server.
        QCOMPARE(!result.error, sameServer);
        QVERIFY(!elsewhere.received("SECRET-KEY-42"));
        // Stricter than the check on the key: the refusal has to come before any request is made
        // there, even one without the key.
        QVERIFY(elsewhere.requests.isEmpty());
        if (sameServer) {
            QCOMPARE(server.requests.size(), 2);
            // The byte search is case-sensitive while header names are not, so both spellings
            // count.
            QVERIFY(server.requests.last().contains("X-Goog-Api-Key: SECRET-KEY-42") ||
                    server.requests.last().contains("x-goog-api-key: SECRET-KEY-42"));
            QCOMPARE(soundsOf(result), QStringList{"s:Rain"});
        } else {
            QVERIFY2(result.error->contains(QLatin1String("redirected to another server")), qPrintable(*result.error));
        }
    }

    // A database destroyed while its read is on the wire is never called back: its replies go
    // with it. The network manager may also go first, as it does when the app quits.
    void destroyingADatabaseMidReadCancelsIt_data()
    {
        QTest::addColumn<bool>("networkFirst");
        QTest::newRow("database goes") << false;
        QTest::newRow("network manager goes first") << true;
    }
    void destroyingADatabaseMidReadCancelsIt()
    {
        QFETCH(bool, networkFirst);
        QJsonArray documents;
        for (int i = 0; i < 3000; ++i)
            documents.append(QJsonObject{{"_id", QStringLiteral("doc-%1").arg(i, 5, 10, QLatin1Char('0'))},
                                         {"id", QString::number(i)},
                                         {"Name", "Sound"}});
        const QString name = createDatabase(documents);
        DatabaseSettings settings = couchSettings(name);
        // 3000 documents at 500 a page take several round trips, so that the read is still under
        // way after the longest delay. One that had finished by then would have called back and
        // failed the test.
        settings.pageSize = 500;
        // The delays catch the read at different stages, from a request barely issued at 0 ms to
        // somewhere among the pages at 80 ms.
        for (const int afterMs : {0, 5, 30, 80}) {
            int calls = 0;
            // A manager of its own can be destroyed without ending the one the other tests share.
            auto ownNetwork = std::make_unique<QNetworkAccessManager>();
            auto database = makeDocumentDatabase(settings, ownNetwork.get());
            database->readCollection(QStringLiteral("Sounds"), [&](CollectionReadResult) { ++calls; });
            QTest::qWait(afterMs);
            // Replies are children of their manager and die with it. The database, destroyed next,
            // must cope with replies that are already gone.
            if (networkFirst)
                ownNetwork.reset();
            database.reset();
            // Gives a late callback time to arrive. The counter it would raise is still in scope
            // here.
            QTest::qWait(200);
            QCOMPARE(calls, 0);
        }
    }

    void firestoreReadsEveryPageWithTheKeyInAHeader()
    {
        FirestoreFixtureServer server;
        DatabaseSettings settings;
        settings.address = server.root();
        settings.apiKey = QStringLiteral("test-key-123");
        const auto database = makeDocumentDatabase(settings, &network);
        const CollectionReadResult result = readAll(*database);
        QVERIFY2(!result.error, qPrintable(result.error.value_or(QString())));
        QCOMPARE(soundsOf(result), (QStringList{"s1:Ocean Waves", "s2:Rain On Roof"}));
        QCOMPARE(soundsFromDocuments(result.documents).skipped, 1);
        QCOMPARE(server.requestLines.size(), 2);
        // The first request asks for the default page size of 300, as the settings leave it alone.
        // endsWith() also shows that no token follows.
        QVERIFY(server.requestLines.at(0).endsWith(QLatin1String("/documents/Sounds?pageSize=300")));
        // The token "AFTOeJw+page/2==" must travel escaped, because a plain + in a query is read
        // as a space by many servers.
        QVERIFY(server.requestLines.at(1).contains(QLatin1String("pageToken=AFTOeJw%2Bpage%2F2%3D%3D")));
        QCOMPARE(server.apiKeys, (QStringList{"test-key-123", "test-key-123"}));
        // Addresses tend to end up in logs, so the key may travel in the header but not in the
        // query.
        for (const QString &line : server.requestLines)
            QVERIFY(!line.contains(QLatin1String("test-key-123")));
    }
};

// The guiless main gives QtNetwork the event loop it needs without a display. The moc file is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCatalogueBackends)
#include "tst_catalogue_backends.moc"
