// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CoverLoader.h"

#include "platform/LocalAddress.h"

#include <QBuffer>
#include <QFile>
#include <QFutureWatcher>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPromise>
#include <QThreadPool>

NetworkCoverLoader::NetworkCoverLoader(QNetworkAccessManager *network, QObject *parent)
    : QObject(parent)
    , m_network(network)
{
}

QImage NetworkCoverLoader::decode(const QByteArray &data, int maxSide)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Refuse pictures whose decoded size alone would be too much; formats that can decode to
    // a smaller size (JPEG) do so below, before this limit applies to them.
    reader.setAllocationLimit(128);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > maxSide || size.height() > maxSide))
        reader.setScaledSize(size.scaled(maxSide, maxSide, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (!image.isNull() && (image.width() > maxSide || image.height() > maxSide))
        image = image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

void NetworkCoverLoader::decodeLater(QByteArray data, std::function<void(QImage)> done)
{
    if (data.isEmpty()) {
        done({});
        return;
    }
    auto *watcher = new QFutureWatcher<QImage>(this);
    auto promise = std::make_shared<QPromise<QImage>>();
    watcher->setFuture(promise->future());
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [watcher, done = std::move(done)] {
        const QFuture<QImage> future = watcher->future();
        done(future.resultCount() > 0 ? future.result() : QImage());
        watcher->deleteLater();
    });
    const int maxSide = m_maxSide;
    QThreadPool::globalInstance()->start([promise, data = std::move(data), maxSide] {
        promise->start();
        promise->addResult(decode(data, maxSide));
        promise->finish();
    });
}

void NetworkCoverLoader::load(const QUrl &address, std::function<void(QImage)> done)
{
    const QString path = localPathOf(address);
    if (!path.isEmpty()) {
        QFile file(path);
        QByteArray data;
        if (file.open(QIODevice::ReadOnly) && file.size() <= m_maxBytes)
            data = file.read(m_maxBytes);
        decodeLater(std::move(data), std::move(done));
        return;
    }
    const QString scheme = address.scheme();
    if (!m_network || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        QMetaObject::invokeMethod(
            this, [done = std::move(done)] { done({}); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(address);
    request.setTransferTimeout(transferTimeoutMs);
    QNetworkReply *reply = m_network->get(request);
    auto body = std::make_shared<QByteArray>();
    auto tooBig = std::make_shared<bool>(false);
    const qint64 maxBytes = m_maxBytes;
    connect(reply, &QNetworkReply::readyRead, this, [reply, body, tooBig, maxBytes] {
        if (*tooBig)
            return;
        body->append(reply->read(maxBytes + 1 - body->size()));
        if (body->size() > maxBytes) {
            *tooBig = true;
            body->clear();
            body->squeeze();
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, body, tooBig, maxBytes, done = std::move(done)]() mutable {
                reply->deleteLater();
                if (!*tooBig && reply->error() == QNetworkReply::NoError) {
                    body->append(reply->read(maxBytes + 1 - body->size()));
                    if (body->size() <= maxBytes) {
                        decodeLater(std::move(*body), std::move(done));
                        return;
                    }
                }
                done({});
            });
}
