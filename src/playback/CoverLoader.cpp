// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CoverLoader.h"

#include "platform/BackgroundTask.h"
#include "platform/LocalAddress.h"
#include "platform/LogCategories.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>

NetworkCoverLoader::NetworkCoverLoader(QNetworkAccessManager *network, qint64 maxBytes, QObject *parent)
    : QObject(parent)
    , m_network(network)
    , m_maxBytes(maxBytes)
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
        qCDebug(lcPlayback) << "Cover dropped: nothing to decode";
        done({});
        return;
    }
    const int maxSide = m_maxSide;
    runInBackground<QImage>(
        this, [data = std::move(data), maxSide] { return decode(data, maxSide); },
        [done = std::move(done)](QImage image) {
            if (image.isNull())
                qCDebug(lcPlayback) << "Cover dropped: not a picture, or too large to decode";
            done(std::move(image));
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
        else
            qCDebug(lcPlayback) << "Cover dropped: cannot read" << path << "or larger than" << m_maxBytes << "bytes";
        decodeLater(std::move(data), std::move(done));
        return;
    }
    const QString scheme = address.scheme();
    if (!m_network || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCDebug(lcPlayback) << "Cover dropped: no way to read" << address;
        QMetaObject::invokeMethod(
            this, [done = std::move(done)] { done({}); }, Qt::QueuedConnection);
        return;
    }
    QNetworkReply *reply = m_network->get(QNetworkRequest(address));
    auto body = std::make_shared<QByteArray>();
    auto tooBig = std::make_shared<bool>(false);
    const qint64 maxBytes = m_maxBytes;
    connect(reply, &QNetworkReply::readyRead, this, [reply, body, tooBig, maxBytes] {
        if (*tooBig)
            return;
        body->append(reply->read(maxBytes + 1 - body->size()));
        if (body->size() > maxBytes) {
            qCDebug(lcPlayback) << "Cover dropped: larger than" << maxBytes << "bytes:" << reply->url();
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
                    qCDebug(lcPlayback) << "Cover dropped: larger than" << maxBytes << "bytes:" << reply->url();
                } else if (!*tooBig) {
                    // Timeouts end here too, as OperationCanceledError.
                    qCDebug(lcPlayback) << "Cover dropped:" << reply->url() << reply->errorString();
                }
                done({});
            });
}
