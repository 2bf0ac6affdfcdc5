// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CoverNetworkFactory.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>

namespace {

// Pictures seldom change under their address: a reply that says nothing about how long it stays
// fresh is kept fresh for a week, so a seen cover shows from the disk, with no round trip and
// without the network. A server's own Cache-Control or Expires still decides.
class CoverDiskCache final : public QNetworkDiskCache {
public:
    using QNetworkDiskCache::QNetworkDiskCache;

    QIODevice *prepare(const QNetworkCacheMetaData &metaData) override
    {
        return QNetworkDiskCache::prepare(withLifetime(metaData));
    }
    void updateMetaData(const QNetworkCacheMetaData &metaData) override
    {
        QNetworkDiskCache::updateMetaData(withLifetime(metaData));
    }

private:
    static QNetworkCacheMetaData withLifetime(QNetworkCacheMetaData metaData)
    {
        if (metaData.expirationDate().isValid())
            return metaData;
        for (const auto &[name, value] : metaData.rawHeaders()) {
            if (name.compare("Cache-Control", Qt::CaseInsensitive) == 0 ||
                name.compare("Expires", Qt::CaseInsensitive) == 0)
                return metaData;
        }
        metaData.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(CoverNetworkFactory::DefaultLifetimeDays));
        return metaData;
    }
};

// A manager whose GET replies are cut off once their body is larger than the limit, whether
// the server announces the size or not.
class BoundedNetworkAccessManager final : public QNetworkAccessManager {
public:
    BoundedNetworkAccessManager(qint64 maxBodyBytes, QObject *parent)
        : QNetworkAccessManager(parent)
        , m_maxBodyBytes(maxBodyBytes)
    {
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *outgoingData) override
    {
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
    auto *cache = new CoverDiskCache(manager);
    cache->setCacheDirectory(m_directory + folder);
    cache->setMaximumCacheSize(m_maxCacheBytes);
    manager->setCache(cache);
    return manager;
}
