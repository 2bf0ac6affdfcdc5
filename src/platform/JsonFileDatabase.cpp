// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JsonFileDatabase.h"

#include "LocalAddress.h"
#include "LogCategories.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThreadPool>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <variant>

namespace {

// Reads one collection from a JSON file on disk or embedded in the binary, under a size cap.
// readCollection runs readFile on the global thread pool and posts the result back to the
// application object's thread. readFile resolves the address, gets the bytes from a resource or
// through readRegularFile, and hands them to parse, which picks out the collection. Failures at
// any of these stages become a CollectionReadResult with an error text, so they reach the callback
// the same way as documents do. The worker has its own copies of the address and the cap and does
// not use the database object, which may be gone by then.
QString tooLarge(qint64 maxBytes)
{
    return QStringLiteral("The catalogue file is larger than %1 bytes.").arg(maxBytes);
}

CollectionReadResult cannotRead(const QString &reason)
{
    return CollectionReadResult::failure(QStringLiteral("The catalogue file could not be read: %1.").arg(reason));
}

// A file on disk: opened without blocking (a FIFO with no writer would otherwise hang the open),
// then checked on the open descriptor to be a regular file, so nothing can be swapped in between.
std::variant<QByteArray, CollectionReadResult> readRegularFile(const QString &path, qint64 maxBytes)
{
    // O_CLOEXEC keeps the descriptor out of programs the process starts, and O_NOCTTY keeps a
    // terminal device from becoming its controlling terminal.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return cannotRead(QString::fromLocal8Bit(std::strerror(errno)));
    QByteArray bytes;
    QString error;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
    } else if (!S_ISREG(info.st_mode)) {
        error = QStringLiteral("it is not a regular file");
    } else if (info.st_size > maxBytes) {
        ::close(fd);
        // The common close further down is not reached from here, hence the separate one just
        // above.
        return CollectionReadResult::failure(tooLarge(maxBytes));
    } else {
        // The size may still grow while we read: never take more than the cap and one byte.
        bytes.resize(qsizetype(std::min<qint64>(info.st_size, maxBytes) + 1));
        qsizetype total = 0;
        // read may return fewer bytes than asked for, so the loop runs until the buffer is full or
        // a 0 marks the end of the file. A call interrupted by a signal is simply repeated.
        while (total < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + total, size_t(bytes.size() - total));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                error = QString::fromLocal8Bit(std::strerror(errno));
                break;
            }
            if (got == 0)
                break;
            total += got;
        }
        // Cuts the unused tail, which is at least the spare byte when the file did not grow.
        bytes.truncate(total);
    }
    ::close(fd);
    if (!error.isEmpty())
        return cannotRead(error);
    // Only a file that grew after fstat can fail here. With a cap of 100 and a reported size of
    // 100, the buffer has 101 bytes, and filling the last one proves that the file has passed the
    // cap.
    if (bytes.size() > maxBytes)
        return CollectionReadResult::failure(tooLarge(maxBytes));
    return bytes;
}

} // namespace

JsonFileDatabase::JsonFileDatabase(QUrl file, qint64 maxBytes)
    : m_file(std::move(file))
    , m_maxBytes(maxBytes)
{
}

void JsonFileDatabase::readCollection(const QString &collection, ReadCallback done)
{
    // The worker holds a weak reference, so it does not prolong the life of m_alive; its expiry is
    // the sign that the database is gone.
    std::weak_ptr<int> alive = m_alive;
    QThreadPool::globalInstance()->start(
        [file = m_file, collection, maxBytes = m_maxBytes, alive, done = std::move(done)]() mutable {
            CollectionReadResult result = readFile(file, collection, maxBytes);
            // Back on the GUI thread, where the database is destroyed too: the check cannot race.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [alive, done = std::move(done), result = std::move(result)] {
                    if (!alive.expired())
                        done(result);
                },
                Qt::QueuedConnection);
        });
}

CollectionReadResult JsonFileDatabase::readFile(const QUrl &file, const QString &collection, qint64 maxBytes)
{
    const QString path = localPathOf(file);
    if (path.isEmpty())
        return cannotRead(QStringLiteral("it is not a local file"));
    QByteArray bytes;
    // A leading colon is Qt's form for a resource path, which QFile understands and the system's
    // open does not.
    if (path.startsWith(QLatin1Char(':'))) {
        // Built into the binary: no device or pipe can hide behind it.
        QFile resource(path);
        if (!resource.open(QIODevice::ReadOnly))
            return cannotRead(resource.errorString());
        if (resource.size() > maxBytes)
            return CollectionReadResult::failure(tooLarge(maxBytes));
        bytes = resource.readAll();
    } else {
        auto read = readRegularFile(path, maxBytes);
        if (auto *failure = std::get_if<CollectionReadResult>(&read)) {
            qCDebug(lcCatalogue) << "catalogue file refused:" << failure->error.value_or(QString());
            return std::move(*failure);
        }
        bytes = std::get<QByteArray>(std::move(read));
    }
    CollectionReadResult result = parse(bytes, collection);
    if (result.error)
        qCDebug(lcCatalogue) << "catalogue file refused:" << *result.error;
    return result;
}

CollectionReadResult JsonFileDatabase::parse(const QByteArray &json, const QString &collection)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return CollectionReadResult::failure(
            QStringLiteral("The catalogue file is not valid JSON: %1.").arg(parseError.errorString()));
    if (!doc.isObject())
        return CollectionReadResult::failure(
            QStringLiteral("The catalogue file does not hold an object of collections."));
    const QJsonValue entries = doc.object().value(collection);
    // A collection the file does not mention is an empty success, without an error; one that is
    // present but not a list fails.
    if (entries.isUndefined())
        return {};
    if (!entries.isArray())
        return CollectionReadResult::failure(
            QStringLiteral("The catalogue file's \"%1\" is not a list of documents.").arg(collection));
    CollectionReadResult result;
    // The key is the position in the list, "0" for the first entry and "1" for the second, so keys
    // shift when an entry is inserted or removed before others.
    int index = 0;
    for (const QJsonValue &entry : entries.toArray()) {
        // A non-object entry becomes a document without fields, which readers reject as invalid.
        result.documents.append({QString::number(index++), entry.toObject().toVariantMap()});
    }
    return result;
}
