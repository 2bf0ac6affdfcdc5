// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QJsonObject;
class QJsonValue;

enum class DriftPace { Slow, Medium, Fast };

// A layer's level wandering on its own between two fractions of its slider.
struct LayerDrift {
    bool on = false;
    double low = 0.4;
    double high = 1.0;
    DriftPace pace = DriftPace::Medium;
    friend bool operator==(const LayerDrift &, const LayerDrift &) = default;
};

// A layer that comes and goes: heard for a while, then resting, each for a time drawn from its
// range (seconds). The bounds keep an occurrence and a rest each longer than a one-shot sound.
struct LayerOccurrences {
    static constexpr double shortestSeconds = 5;
    static constexpr double longestHeardSeconds = 3600;
    static constexpr double longestRestSeconds = 4 * 3600;
    bool on = false;
    double heardMin = 10;
    double heardMax = 120;
    double restMin = 60;
    double restMax = 600;
    friend bool operator==(const LayerOccurrences &, const LayerOccurrences &) = default;
};

// What makes a layer live: drift, now and then, and its place from left (-1) to right (1).
struct LayerOptions {
    LayerDrift drift;
    LayerOccurrences nowAndThen;
    double pan = 0;
    // No option set: the layer plays exactly as a plain one.
    bool isPlain() const { return !drift.on && !nowAndThen.on && pan == 0; }
    // Every value held to its range (low <= high, min <= max); NaN reads as the default.
    LayerOptions bounded() const;
    friend bool operator==(const LayerOptions &, const LayerOptions &) = default;
};

// One sound of a mix: the catalogue's id, its name when saved (to say which sound is missing
// once it has left the catalogue), its volume as a slider position in [0, 1] and its options.
struct MixLayer {
    QString soundId;
    QString name;
    double volume = 1.0;
    LayerOptions options;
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
// (or missing where `needsName`) reads as nothing. A layer's options are written only when set
// ("drift", "nowAndThen", "pan"), so a mix without them keeps the form it always had; read back,
// an option of the wrong type is off and its numbers are held to their ranges.
QJsonObject mixToJson(const Mix &mix);
std::optional<Mix> mixFromJson(const QJsonValue &value, bool needsName);
