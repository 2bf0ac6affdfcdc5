#include "CoverNetworkFactory.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>

namespace {

// A manager whose GET replies are cut off once their body is larger than the limit, whether
// the server announces the size or not.
class BoundedNetworkAccessManager final : public QNetworkAccessManager {
public:
    BoundedNetworkAccessManager(qint64 maxBodyBytes, QObject *parent)
        : QNetworkAccessManager(parent), m_maxBodyBytes(maxBodyBytes)
    {
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &original, QIODevice *outgoingData) override
    {
        QNetworkRequest request(original);
        if (op == GetOperation && !request.attribute(QNetworkRequest::CacheLoadControlAttribute).isValid())
            request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
        QNetworkReply *reply = QNetworkAccessManager::createRequest(op, request, outgoingData);
        if (op != GetOperation || !reply)
            return reply;
        const qint64 limit = m_maxBodyBytes;
        connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, limit] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > limit)
                reply->abort();
        });
        connect(reply, &QNetworkReply::downloadProgress, reply, [reply, limit](qint64 received, qint64) {
            if (received > limit)
                reply->abort();
        });
        return reply;
    }

private:
    qint64 m_maxBodyBytes;
};

} // namespace

CoverNetworkFactory::CoverNetworkFactory(QString cacheDirectory, qint64 maxCacheBytes, qint64 maxBodyBytes)
    : m_directory(cacheDirectory.isEmpty() ? defaultCacheDirectory() : std::move(cacheDirectory))
    , m_maxCacheBytes(maxCacheBytes)
    , m_maxBodyBytes(maxBodyBytes)
{
}

QString CoverNetworkFactory::defaultCacheDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/covers");
}

QNetworkAccessManager *CoverNetworkFactory::create(QObject *parent)
{
    auto *manager = new BoundedNetworkAccessManager(m_maxBodyBytes, parent);
    manager->setTransferTimeout(TransferTimeoutMs);
    // Two disk caches must never share a folder: each manager gets its own, numbered in the order
    // they are made. In the app the image reader's manager is the only one that fetches, so it
    // finds its folder again on the next launch.
    const QString folder = QStringLiteral("/%1").arg(m_created.fetchAndAddOrdered(1));
    auto *cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(m_directory + folder);
    cache->setMaximumCacheSize(m_maxCacheBytes);
    manager->setCache(cache);
    return manager;
}
