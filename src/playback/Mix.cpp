// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Mix.h"

#include <QJsonArray>
#include <QJsonObject>

QString cleanMixName(const QString &name)
{
    return name.simplified();
}

ResolvedMix resolveMix(const Mix &mix, const std::function<bool(const QString &soundId)> &inCatalogue)
{
    ResolvedMix resolved;
    for (const MixLayer &layer : mix.layers) {
        if (inCatalogue(layer.soundId))
            resolved.playable.append(layer);
        else
            resolved.missing.append(layer.name.isEmpty() ? layer.soundId : layer.name);
    }
    return resolved;
}

QJsonObject mixToJson(const Mix &mix)
{
    QJsonArray layers;
    for (const MixLayer &layer : mix.layers) {
        layers.append(QJsonObject{{QStringLiteral("id"), layer.soundId},
                                  {QStringLiteral("name"), layer.name},
                                  {QStringLiteral("volume"), layer.volume}});
    }
    return {{QStringLiteral("name"), mix.name}, {QStringLiteral("layers"), layers}};
}

std::optional<Mix> mixFromJson(const QJsonValue &value, bool needsName)
{
    const QJsonObject object = value.toObject();
    Mix mix;
    mix.name = cleanMixName(object.value(QStringLiteral("name")).toString());
    for (const QJsonValue &entry : object.value(QStringLiteral("layers")).toArray()) {
        const QJsonObject layer = entry.toObject();
        const QString id = layer.value(QStringLiteral("id")).toString();
        if (id.isEmpty())
            continue;
        mix.layers.append(MixLayer{id, layer.value(QStringLiteral("name")).toString(),
                                   qBound(0.0, layer.value(QStringLiteral("volume")).toDouble(1.0), 1.0)});
    }
    if (mix.layers.isEmpty() || mix.layers.size() > Mix::maxLayers || mix.name.size() > Mix::maxNameLength ||
        (needsName && mix.name.isEmpty()))
        return std::nullopt;
    return mix;
}
