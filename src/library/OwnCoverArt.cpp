// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OwnCoverArt.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>

#include <cmath>

namespace {

// Twice a card's size: sharp on a card at any common scale, and small on disk.
constexpr int LongestSide = 920;
// A picture that would take more than this decoded is not decoded at all.
constexpr qint64 MaxDecodedBytes = 128LL * 1024 * 1024;

QImage decodedPicture(const QByteArray &picture)
{
    if (picture.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(picture);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() * 4 > MaxDecodedBytes)
        return {};
    if (qMax(size.width(), size.height()) > LongestSide)
        reader.setScaledSize(size.scaled(LongestSide, LongestSide, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

QImage drawnOwnCover(const QString &soundId, QSize size)
{
    const QByteArray digest = QCryptographicHash::hash(soundId.toUtf8(), QCryptographicHash::Sha256);
    const auto byte = [&digest](int i) { return int(quint8(digest.at(i))); };
    const int hue = byte(0) * 360 / 256;
    const QColor top = QColor::fromHsv(hue, 140 + byte(1) % 80, 150 + byte(2) % 70);
    const QColor bottom = QColor::fromHsv((hue + 40 + byte(3) % 100) % 360, 180, 60 + byte(4) % 50);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, size.width() * (byte(5) % 2), size.height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(image.rect(), gradient);
    // A few soft waves across the picture, their height and phase from the digest: a sound wave
    // of its own for every sound.
    const int waves = 3 + byte(6) % 3;
    for (int w = 0; w < waves; ++w) {
        QPainterPath path;
        const double baseline = size.height() * (0.35 + 0.5 * w / waves);
        const double amplitude = size.height() * (0.02 + byte(7 + w) / 255.0 * 0.06);
        const double length = size.width() * (0.5 + byte(12 + w) / 255.0);
        const double phase = byte(17 + w) / 255.0 * 6.283;
        path.moveTo(0, size.height());
        for (int x = 0; x <= size.width(); x += 4)
            path.lineTo(x, baseline + amplitude * std::sin(phase + x / length * 6.283));
        path.lineTo(size.width(), size.height());
        path.closeSubpath();
        painter.fillPath(path, QColor(255, 255, 255, 22 + 10 * w));
    }
    return image;
}

QString writeOwnCover(const QString &soundId, const QByteArray &picture, const QString &coverFolder)
{
    QImage image = decodedPicture(picture);
    if (image.isNull())
        image = drawnOwnCover(soundId);
    if (!QDir().mkpath(coverFolder))
        return {};
    // The id holds a colon, which some file systems refuse; the file is named by the digest alone.
    const QString file = QDir(coverFolder).filePath(soundId.section(QLatin1Char(':'), -1) + QStringLiteral(".jpg"));
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || !image.save(&out, "JPEG", 88) || !out.commit())
        return {};
    return file;
}
