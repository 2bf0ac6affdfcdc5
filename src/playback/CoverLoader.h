// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

// Fetches a cover picture for the media controls, off the interface's path: done runs later on
// the GUI thread with the picture, or a null image when it could not be read or decoded.
class CoverLoader {
public:
    virtual ~CoverLoader() = default;
    virtual void load(const QUrl &address, std::function<void(QImage)> done) = 0;
};

// Reads qrc:/ and file: addresses with QFile and everything else with the network manager,
// keeps at most maxBytes of the body, decodes on the thread pool and scales big pictures down
// while decoding, so a huge picture or body cannot exhaust memory.
class NetworkCoverLoader final : public QObject, public CoverLoader {
    Q_OBJECT
public:
    static constexpr qint64 defaultMaxBytes = 20 * 1024 * 1024;
    static constexpr int defaultMaxSide = 1024;
    static constexpr int transferTimeoutMs = 15000;

    explicit NetworkCoverLoader(QNetworkAccessManager *network, QObject *parent = nullptr);

    void load(const QUrl &address, std::function<void(QImage)> done) override;

    void setMaxBytes(qint64 bytes) { m_maxBytes = bytes; }
    void setMaxSide(int pixels) { m_maxSide = pixels; }

    // Decodes data as a picture no larger than maxSide on its longer side; null when it is
    // not a picture or would need too much memory. Safe on any thread.
    static QImage decode(const QByteArray &data, int maxSide);

private:
    void decodeLater(QByteArray data, std::function<void(QImage)> done);

    QPointer<QNetworkAccessManager> m_network;
    qint64 m_maxBytes = defaultMaxBytes;
    int m_maxSide = defaultMaxSide;
};
