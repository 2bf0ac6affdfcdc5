// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Mix.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

namespace {
// Converts a Mix to and from JSON, holds layer options to their ranges, and splits a mix by what a
// catalogue still has. Writing goes from mixToJson through optionsToJson, which lays the options
// flat beside the layer's id, name and volume. Reading goes from mixFromJson through
// optionsFromJson, which takes the numbers as they come and passes them through
// LayerOptions::bounded() before returning. The table below serves both directions, so a pace is
// written and recognised by the same word. Nothing here keeps state between calls.
const std::array<std::pair<DriftPace, QLatin1StringView>, 3> paceNames{{
    {DriftPace::Slow, QLatin1StringView("slow")},
    {DriftPace::Medium, QLatin1StringView("medium")},
    {DriftPace::Fast, QLatin1StringView("fast")},
}};

// value held to [low, high]; NaN (which no JSON holds, but a caller may) is fallback.
double held(double value, double low, double high, double fallback)
{
    // NaN has to be caught first: it compares false with both bounds, so std::clamp would hand it
    // back unchanged. Infinities need no such test and land on a bound.
    return std::isnan(value) ? fallback : std::clamp(value, low, high);
}

// A range [first, second] held to [low, high], second no lower than first.
std::pair<double, double> heldRange(double first, double second, double low, double high,
                                    std::pair<double, double> fallback)
{
    // The fallback is not clamped itself, so callers must give one that already lies within [low,
    // high].
    first = held(first, low, high, fallback.first);
    second = held(second, low, high, fallback.second);
    // Ends given the wrong way round are swapped rather than refused: 0.9 and 0.3 become {0.3,
    // 0.9}. Sorting comes after the NaN replacement, since a fallback may land on the wrong side
    // of the other end.
    return {std::min(first, second), std::max(first, second)};
}

QJsonObject optionsToJson(const LayerOptions &options)
{
    QJsonObject json;
    if (options.drift.on) {
        // The result is used without a test for end(), so each DriftPace value needs its row in
        // paceNames.
        const auto pace = std::find_if(paceNames.begin(), paceNames.end(),
                                       [&](const auto &entry) { return entry.first == options.drift.pace; });
        json.insert(QStringLiteral("drift"), QJsonObject{{QStringLiteral("low"), options.drift.low},
                                                         {QStringLiteral("high"), options.drift.high},
                                                         {QStringLiteral("pace"), pace->second}});
    }
    if (options.nowAndThen.on) {
        const LayerOccurrences &occurrences = options.nowAndThen;
        json.insert(QStringLiteral("nowAndThen"), QJsonObject{{QStringLiteral("heardMin"), occurrences.heardMin},
                                                              {QStringLiteral("heardMax"), occurrences.heardMax},
                                                              {QStringLiteral("restMin"), occurrences.restMin},
                                                              {QStringLiteral("restMax"), occurrences.restMax}});
    }
    // Zero is the centre and also what reading gives for an absent key, so leaving it out loses
    // nothing.
    if (options.pan != 0)
        json.insert(QStringLiteral("pan"), options.pan);
    return json;
}

LayerOptions optionsFromJson(const QJsonObject &layer)
{
    LayerOptions options;
    const LayerOptions defaults;
    // The object's presence is the on switch: an empty "drift" object turns drift on with every
    // default, while a missing key leaves it off.
    if (const QJsonValue drift = layer.value(QStringLiteral("drift")); drift.isObject()) {
        const QJsonObject object = drift.toObject();
        options.drift.on = true;
        options.drift.low = object.value(QStringLiteral("low")).toDouble(defaults.drift.low);
        options.drift.high = object.value(QStringLiteral("high")).toDouble(defaults.drift.high);
        const QString pace = object.value(QStringLiteral("pace")).toString();
        const auto known =
            std::find_if(paceNames.begin(), paceNames.end(), [&](const auto &entry) { return entry.second == pace; });
        // An absent or unknown word gives the default pace and leaves the rest of the drift as
        // read.
        options.drift.pace = known == paceNames.end() ? defaults.drift.pace : known->first;
    }
    if (const QJsonValue occurrences = layer.value(QStringLiteral("nowAndThen")); occurrences.isObject()) {
        const QJsonObject object = occurrences.toObject();
        LayerOccurrences &into = options.nowAndThen;
        into.on = true;
        into.heardMin = object.value(QStringLiteral("heardMin")).toDouble(defaults.nowAndThen.heardMin);
        into.heardMax = object.value(QStringLiteral("heardMax")).toDouble(defaults.nowAndThen.heardMax);
        into.restMin = object.value(QStringLiteral("restMin")).toDouble(defaults.nowAndThen.restMin);
        into.restMax = object.value(QStringLiteral("restMax")).toDouble(defaults.nowAndThen.restMax);
    }
    options.pan = layer.value(QStringLiteral("pan")).toDouble(0);
    return options.bounded();
}
} // namespace

LayerOptions LayerOptions::bounded() const
{
    const LayerOptions defaults;
    LayerOptions options = *this;
    // The ends are read from this object and written to the copy, so both inputs are still the
    // originals when the range is worked out. The switches and the pace pass through untouched.
    std::tie(options.drift.low, options.drift.high) =
        heldRange(drift.low, drift.high, 0, 1, {defaults.drift.low, defaults.drift.high});
    LayerOccurrences &occurrences = options.nowAndThen;
    // For example, 2 and 9000 seconds become 5 and 3600.
    std::tie(occurrences.heardMin, occurrences.heardMax) =
        heldRange(nowAndThen.heardMin, nowAndThen.heardMax, LayerOccurrences::shortestSeconds,
                  LayerOccurrences::longestHeardSeconds, {defaults.nowAndThen.heardMin, defaults.nowAndThen.heardMax});
    std::tie(occurrences.restMin, occurrences.restMax) =
        heldRange(nowAndThen.restMin, nowAndThen.restMax, LayerOccurrences::shortestSeconds,
                  LayerOccurrences::longestRestSeconds, {defaults.nowAndThen.restMin, defaults.nowAndThen.restMax});
    options.pan = held(pan, -1, 1, 0);
    return options;
}

QString cleanMixName(const QString &name)
{
    // Trims the ends and reduces each inner run of white space to one space. A name of white space
    // alone becomes empty, which mixFromJson refuses when needsName is set.
    return name.simplified();
}

ResolvedMix resolveMix(const Mix &mix, const std::function<bool(const QString &soundId)> &inCatalogue)
{
    ResolvedMix resolved;
    for (const MixLayer &layer : mix.layers) {
        // Both lists keep the mix's order, and a sound used by two layers is listed twice.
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
        QJsonObject entry{{QStringLiteral("id"), layer.soundId},
                          {QStringLiteral("name"), layer.name},
                          {QStringLiteral("volume"), layer.volume}};
        const QJsonObject options = optionsToJson(layer.options);
        // insert() replaces an existing key, so an option must not be called "id", "name" or
        // "volume".
        for (auto option = options.begin(); option != options.end(); ++option)
            entry.insert(option.key(), option.value());
        layers.append(entry);
    }
    // The limits are not checked on writing: a mix of seven layers is written whole, but
    // mixFromJson would refuse it.
    return {{QStringLiteral("name"), mix.name}, {QStringLiteral("layers"), layers}};
}

std::optional<Mix> mixFromJson(const QJsonValue &value, bool needsName)
{
    // A value that is not an object gives an empty one here, which ends as a mix without layers
    // and so as nullopt.
    const QJsonObject object = value.toObject();
    Mix mix;
    mix.name = cleanMixName(object.value(QStringLiteral("name")).toString());
    for (const QJsonValue &entry : object.value(QStringLiteral("layers")).toArray()) {
        const QJsonObject layer = entry.toObject();
        const QString id = layer.value(QStringLiteral("id")).toString();
        if (id.isEmpty())
            continue;
        // A volume that is missing or not a number reads as 1.0, and 1.7 is held to 1.0.
        mix.layers.append(MixLayer{id, layer.value(QStringLiteral("name")).toString(),
                                   qBound(0.0, layer.value(QStringLiteral("volume")).toDouble(1.0), 1.0),
                                   optionsFromJson(layer)});
    }
    // Tested after the loop, so layers dropped for want of an id do not count: seven entries with
    // one dropped still fit. Too many layers refuse the whole mix instead of cutting it short. The
    // name is measured once cleaned, so surplus spaces do not count towards its length.
    if (mix.layers.isEmpty() || mix.layers.size() > Mix::maxLayers || mix.name.size() > Mix::maxNameLength ||
        (needsName && mix.name.isEmpty()))
        return std::nullopt;
    return mix;
}
