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

namespace {

// The size a picture of this size is scaled down to, or the size itself when it is small enough.
QSize scaledDown(const QSize &size, const NetworkCoverLoader::Fit &fit)
{
    if (!size.isValid() || fit.bound.isEmpty())
        return size;
    const QSize scaled = size.scaled(fit.bound, fit.fill ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    return scaled.width() < size.width() ? scaled.expandedTo(QSize(1, 1)) : size;
}

} // namespace

QImage NetworkCoverLoader::decode(const QByteArray &data, Fit fit)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Refuse pictures whose decoded size alone would be too much; formats that can decode to
    // a smaller size (JPEG) do so below, before this limit applies to them.
    reader.setAllocationLimit(128);
    const QSize size = reader.size();
    if (const QSize scaled = scaledDown(size, fit); scaled != size)
        reader.setScaledSize(scaled);
    QImage image = reader.read();
    if (const QSize scaled = scaledDown(image.size(), fit); !image.isNull() && scaled != image.size())
        image = image.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

void NetworkCoverLoader::decodeLater(std::function<QByteArray()> read, Fit fit, std::function<void(QImage)> done,
                                     std::function<bool()> wanted)
{
    runInBackground<QImage>(
        this,
        [read = std::move(read), fit, wanted = std::move(wanted)] {
            // A picture no longer wanted by the time its turn comes is neither read nor decoded.
            if (wanted && !wanted())
                return QImage();
            const QByteArray data = read();
            return data.isEmpty() ? QImage() : decode(data, fit);
        },
        [done = std::move(done)](QImage image) {
            if (image.isNull())
                qCDebug(lcPlayback) << "Cover dropped: nothing read, not a picture, or too large to decode";
            done(std::move(image));
        });
}

void NetworkCoverLoader::load(const QUrl &address, std::function<void(QImage)> done)
{
    load(address, Fit{QSize(m_maxSide, m_maxSide)}, std::move(done));
}

void NetworkCoverLoader::load(const QUrl &address, Fit fit, std::function<void(QImage)> done,
                              std::function<bool()> wanted)
{
    const QString path = localPathOf(address);
    if (!path.isEmpty()) {
        // Read on the thread pool too: a folder on a slow disk must not hold up the interface.
        const qint64 maxBytes = m_maxBytes;
        const auto read = [path, maxBytes] {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly) && file.size() <= maxBytes)
                return file.read(maxBytes);
            qCDebug(lcPlayback) << "Cover dropped: cannot read" << path << "or larger than" << maxBytes << "bytes";
            return QByteArray();
        };
        decodeLater(read, fit, std::move(done), std::move(wanted));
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
    connect(reply, &QNetworkReply::readyRead, this, [reply, body, tooBig, maxBytes, wanted] {
        if (*tooBig)
            return;
        if (wanted && !wanted()) {
            *tooBig = true; // nothing more is kept of it either
            body->clear();
            reply->abort();
            return;
        }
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
            [this, reply, body, tooBig, maxBytes, fit, wanted, done = std::move(done)]() mutable {
                reply->deleteLater();
                if (!*tooBig && reply->error() == QNetworkReply::NoError) {
                    body->append(reply->read(maxBytes + 1 - body->size()));
                    if (body->size() <= maxBytes) {
                        decodeLater([body] { return std::move(*body); }, fit, std::move(done), wanted);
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
