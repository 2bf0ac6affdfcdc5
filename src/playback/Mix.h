// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QJsonObject;
class QJsonValue;

// One sound of a mix: the catalogue's id, its name when saved (to say which sound is missing
// once it has left the catalogue) and its volume as a slider position in [0, 1].
struct MixLayer {
    QString soundId;
    QString name;
    double volume = 1.0;
    friend bool operator==(const MixLayer &, const MixLayer &) = default;
};

struct Mix {
    static constexpr int maxLayers = 6;
    static constexpr int maxNameLength = 80;
    QString name;
    QList<MixLayer> layers;
    friend bool operator==(const Mix &, const Mix &) = default;
};

// A mix against today's catalogue: the layers that can play, and the names of those that left.
struct ResolvedMix {
    QList<MixLayer> playable;
    QStringList missing;
};
ResolvedMix resolveMix(const Mix &mix, const std::function<bool(const QString &soundId)> &inCatalogue);

// A mix's name as kept: white space simplified.
QString cleanMixName(const QString &name);

// A mix's JSON form, as kept in the preferences. What is read is checked: a layer with no id is
// dropped, volumes are held to [0, 1], and a mix with no layer, more than six, or a name too long
// (or missing where `needsName`) reads as nothing.
QJsonObject mixToJson(const Mix &mix);
std::optional<Mix> mixFromJson(const QJsonValue &value, bool needsName);
