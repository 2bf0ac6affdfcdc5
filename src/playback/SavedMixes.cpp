// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SavedMixes.h"

#include "platform/KeyValueStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Stores the named mixes as one JSON array in the key-value store, and the last mix under a key of
// its own. The list is not cached: lookups and changes parse it again through mixes(), and a
// change edits that copy and hands it whole to store(), which writes it and emits changed(). The
// last mix removed is held in memory, so its undo does not outlive this object.
const QString mixesKey = QStringLiteral("savedMixes");
const QString lastMixKey = QStringLiteral("lastMix");

// The length is in UTF-16 units. save() and rename() clean a name before testing it here.
bool usableName(const QString &name)
{
    return !name.isEmpty() && name.size() <= Mix::maxNameLength;
}

bool usableMix(const Mix &mix)
{
    return usableName(mix.name) && !mix.layers.isEmpty() && mix.layers.size() <= Mix::maxLayers;
}

} // namespace

SavedMixes::SavedMixes(KeyValueStore *store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

QString SavedMixes::cleanName(const QString &name)
{
    return cleanMixName(name);
}

QList<Mix> SavedMixes::mixes() const
{
    QList<Mix> mixes;
    const QJsonArray entries = QJsonDocument::fromJson(m_store->string(mixesKey, {}).toUtf8()).array();
    for (const QJsonValue &entry : entries) {
        const std::optional<Mix> mix = mixFromJson(entry, true);
        const auto sameName = [&](const Mix &other) { return other.name == mix->name; };
        // mix has to be tested first, since sameName dereferences it. Of two entries with one
        // name, the first is kept.
        if (mix && std::none_of(mixes.cbegin(), mixes.cend(), sameName))
            mixes.append(*mix);
    }
    return mixes;
}

QStringList SavedMixes::names() const
{
    QStringList names;
    for (const Mix &mix : mixes())
        names.append(mix.name);
    return names;
}

std::optional<Mix> SavedMixes::mix(const QString &name) const
{
    for (const Mix &mix : mixes()) {
        if (mix.name == cleanName(name))
            return mix;
    }
    return std::nullopt;
}

bool SavedMixes::save(const Mix &mix)
{
    Mix cleaned = mix;
    cleaned.name = cleanName(mix.name);
    if (!usableMix(cleaned))
        return false;
    QList<Mix> all = mixes();
    const auto same =
        std::find_if(all.begin(), all.end(), [&](const Mix &other) { return other.name == cleaned.name; });
    if (same != all.end())
        *same = cleaned;
    else
        all.append(cleaned);
    store(all);
    return true;
}

bool SavedMixes::rename(const QString &from, const QString &to)
{
    const QString oldName = cleanName(from);
    const QString newName = cleanName(to);
    QList<Mix> all = mixes();
    const auto found = std::find_if(all.begin(), all.end(), [&](const Mix &mix) { return mix.name == oldName; });
    // A mix's own name does not count as taken: renaming it to itself succeeds and rewrites the
    // list, without renamed().
    const bool taken = newName != oldName && mix(newName).has_value();
    if (found == all.end() || !usableName(newName) || taken)
        return false;
    found->name = newName;
    if (newName != oldName)
        emit renamed(oldName, newName);
    store(all);
    return true;
}

bool SavedMixes::remove(const QString &name)
{
    QList<Mix> all = mixes();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all.at(i).name == cleanName(name)) {
            // Set before store(), so that a slot on changed() already sees what can be undone. It
            // replaces any earlier removal.
            m_removed = std::make_pair(i, all.takeAt(i));
            store(all);
            return true;
        }
    }
    return false;
}

bool SavedMixes::undoRemove()
{
    if (!m_removed)
        return false;
    QList<Mix> all = mixes();
    auto [index, mix] = *m_removed;
    // index and mix are copies and outlive the reset. The undo is spent even when the name proves
    // to be taken below.
    m_removed.reset();
    // A mix saved under the same name since then is the newer wish: it stays.
    if (std::any_of(all.cbegin(), all.cend(), [&name = mix.name](const Mix &other) { return other.name == name; }))
        return false;
    // The stored list may be shorter by now: index 5 with three mixes left becomes 3, the end.
    all.insert(qMin(index, all.size()), mix);
    store(all);
    return true;
}

void SavedMixes::setLastMix(const Mix &mix)
{
    if (mix.layers.isEmpty())
        m_store->remove(lastMixKey);
    else
        m_store->setString(lastMixKey, QString::fromUtf8(QJsonDocument(mixToJson(mix)).toJson(QJsonDocument::Compact)));
}

std::optional<Mix> SavedMixes::lastMix() const
{
    return mixFromJson(QJsonDocument::fromJson(m_store->string(lastMixKey, {}).toUtf8()).object(), false);
}

void SavedMixes::store(const QList<Mix> &mixes)
{
    QJsonArray entries;
    for (const Mix &mix : mixes)
        entries.append(mixToJson(mix));
    m_store->setString(mixesKey, QString::fromUtf8(QJsonDocument(entries).toJson(QJsonDocument::Compact)));
    emit changed();
}
