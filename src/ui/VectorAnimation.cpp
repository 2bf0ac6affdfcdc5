// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VectorAnimation.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

void VectorAnimation::setName(const QString &name)
{
    m_name = name;
    m_filepath.clear();
    // Named animations sit directly in the resource folder: a name is never a path.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
        load({}, {});
        return;
    }
    const QString file = QLatin1String(ResourceFolder) + name + QLatin1String(".json");
    load(file, QUrl(QLatin1String("qrc") + file));
}

void VectorAnimation::setFilepath(const QString &path)
{
    m_filepath = path;
    m_name.clear();
    load(path, QUrl::fromLocalFile(path));
}

int VectorAnimation::marker(const QString &name, int fallback) const
{
    return m_markers.value(name, fallback).toInt();
}

double VectorAnimation::passMilliseconds() const
{
    return m_frameRate > 0 ? (m_endFrame - m_startFrame) * 1000.0 / m_frameRate : 0;
}

void VectorAnimation::load(const QString &file, const QUrl &source)
{
    m_valid = false;
    m_source.clear();
    m_width = m_height = 0;
    m_startFrame = m_endFrame = 0;
    m_frameRate = 0;
    m_markers.clear();

    QFile f(file);
    if (!file.isEmpty() && f.open(QIODevice::ReadOnly)) {
        const QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
        const double w = root.value(QLatin1String("w")).toDouble();
        const double h = root.value(QLatin1String("h")).toDouble();
        const double fr = root.value(QLatin1String("fr")).toDouble();
        const double ip = root.value(QLatin1String("ip")).toDouble();
        const double op = root.value(QLatin1String("op")).toDouble();
        if (w > 0 && h > 0 && fr > 0 && op > ip && root.value(QLatin1String("layers")).isArray()) {
            m_valid = true;
            m_source = source;
            m_width = w;
            m_height = h;
            m_frameRate = fr;
            m_startFrame = int(ip);
            m_endFrame = int(op);
            for (const QJsonValue &marker : root.value(QLatin1String("markers")).toArray()) {
                const QString name = marker.toObject().value(QLatin1String("cm")).toString();
                const double frame = marker.toObject().value(QLatin1String("tm")).toDouble(-1);
                if (!name.isEmpty() && frame >= ip && frame <= op)
                    m_markers.insert(name, int(frame));
            }
        }
    }
    emit loaded();
}
