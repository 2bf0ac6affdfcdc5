// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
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
// while decoding, so a huge picture or body cannot exhaust memory. The manager brings the
// transfer timeout and the disk cache: in the app it is made by the same cover network as the
// grid's and the player's pictures, and maxBytes is that network's cap.
class NetworkCoverLoader final : public QObject, public CoverLoader {
    Q_OBJECT
public:
    static constexpr int defaultMaxSide = 1024;

    // How far a picture is scaled down while it is decoded (never up): to fit within bound, or,
    // with fill, to the smallest size that still covers bound, as a view that crops it shows it.
    struct Fit {
        QSize bound;
        bool fill = false;
    };

    NetworkCoverLoader(QNetworkAccessManager *network, qint64 maxBytes, QObject *parent = nullptr);

    // A picture fitting within maxSide on its longer side.
    void load(const QUrl &address, std::function<void(QImage)> done) override;
    // wanted, when given, is asked (on any thread) before the body is read on and before it is
    // decoded: once it says no, done gets a null image as soon as possible.
    void load(const QUrl &address, Fit fit, std::function<void(QImage)> done, std::function<bool()> wanted = {});

    void setMaxSide(int pixels) { m_maxSide = pixels; }

    // Decodes data as a picture scaled down to fit; null when it is not a picture or would need
    // too much memory. Safe on any thread.
    static QImage decode(const QByteArray &data, Fit fit);
    static QImage decode(const QByteArray &data, int maxSide) { return decode(data, Fit{QSize(maxSide, maxSide)}); }

private:
    // read runs on the thread pool before the decoding; an empty answer is no picture.
    void decodeLater(std::function<QByteArray()> read, Fit fit, std::function<void(QImage)> done,
                     std::function<bool()> wanted = {});

    QPointer<QNetworkAccessManager> m_network;
    qint64 m_maxBytes;
    int m_maxSide = defaultMaxSide;
};
