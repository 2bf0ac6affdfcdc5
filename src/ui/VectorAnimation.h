// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <qqmlintegration.h>

// A vector animation (Lottie JSON) loaded for an animation view: by the name of one of the app's
// own animations (qrc:/animations/<name>.json) or from a file path. Loading happens at once when
// the name or path is set; an animation that cannot be read or is not a Lottie document leaves
// the object invalid and nothing fails.
class VectorAnimation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY loaded)
    Q_PROPERTY(QString filepath READ filepath WRITE setFilepath NOTIFY loaded)
    Q_PROPERTY(bool valid READ isValid NOTIFY loaded)
    Q_PROPERTY(QUrl source READ source NOTIFY loaded)
    // The animation's own size, in its coordinates.
    Q_PROPERTY(qreal naturalWidth READ naturalWidth NOTIFY loaded)
    Q_PROPERTY(qreal naturalHeight READ naturalHeight NOTIFY loaded)
    Q_PROPERTY(int startFrame READ startFrame NOTIFY loaded)
    Q_PROPERTY(int endFrame READ endFrame NOTIFY loaded)
    Q_PROPERTY(qreal frameRate READ frameRate NOTIFY loaded)
    // The named frames of the animation (its markers: name to frame).
    Q_PROPERTY(QVariantMap markers READ markers NOTIFY loaded)
public:
    using QObject::QObject;

    // The resource folder of the app's named animations.
    static constexpr auto ResourceFolder = ":/animations/";

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString filepath() const { return m_filepath; }
    void setFilepath(const QString &path);

    bool isValid() const { return m_valid; }
    QUrl source() const { return m_source; }
    qreal naturalWidth() const { return m_width; }
    qreal naturalHeight() const { return m_height; }
    int startFrame() const { return m_startFrame; }
    int endFrame() const { return m_endFrame; }
    qreal frameRate() const { return m_frameRate; }
    QVariantMap markers() const { return m_markers; }
    // The frame of a marker, or fallback when the animation has none of that name.
    int marker(const QString &name, int fallback) const;
    // Length of one pass in milliseconds.
    double passMilliseconds() const;

signals:
    void loaded();

private:
    void load(const QString &file, const QUrl &source);

    QString m_name;
    QString m_filepath;
    bool m_valid = false;
    QUrl m_source;
    qreal m_width = 0;
    qreal m_height = 0;
    int m_startFrame = 0;
    int m_endFrame = 0;
    qreal m_frameRate = 0;
    QVariantMap m_markers;
};
