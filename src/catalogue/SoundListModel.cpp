// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundListModel.h"

#include "SoundAddressRule.h"

#include <QSet>

namespace {

// Holds the catalogue's rows for the views, each a sound with the addresses worked out when its
// entry was built. append and replace turn sounds into entries and hand them to appendEntries and
// replaceEntries, which change m_entries between the begin and end calls that views rely on to
// follow. Whether a sound is kept offline is not stored in the row: data asks the lookup on each
// read, so keptChanged must be called when its answers may have changed.
QList<SoundListModel::Entry> entriesFor(const SoundListModel &model, const QList<Sound> &sounds)
{
    QList<SoundListModel::Entry> entries;
    entries.reserve(sounds.size());
    for (const Sound &sound : sounds)
        entries.append(model.entryFor(sound));
    return entries;
}

} // namespace

SoundListModel::SoundListModel(const SoundAddressRule *addressRule, QObject *parent)
    : QAbstractListModel(parent)
    , m_addressRule(addressRule)
{
}

int SoundListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant SoundListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    case SoundIdRole:
        return entry.sound.id;
    case NameSoundRole:
    case Qt::DisplayRole:
        return entry.sound.nameSound;
    case CoverAddressRole:
        return entry.coverAddress;
    case AudioAddressRole:
        return entry.audioAddress;
    case CanPlayRole:
        return entry.canPlay();
    case KeptOfflineRole:
        // Checked left to right, so the lookup is called only when one is set and the sound can
        // play.
        return entry.canPlay() && m_isKept && m_isKept(entry.audioAddress);
    default:
        return {};
    }
}

QHash<int, QByteArray> SoundListModel::roleNames() const
{
    return {{SoundIdRole, "soundId"},           {NameSoundRole, "nameSound"}, {CoverAddressRole, "coverAddress"},
            {AudioAddressRole, "audioAddress"}, {CanPlayRole, "canPlay"},     {KeptOfflineRole, "keptOffline"}};
}

QList<Sound> SoundListModel::sounds() const
{
    QList<Sound> sounds;
    sounds.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        sounds.append(entry.sound);
    return sounds;
}

const SoundListModel::Entry *SoundListModel::entry(int row) const
{
    // The pointer leads into m_entries, so it holds only until the list next changes.
    return row >= 0 && row < m_entries.size() ? &m_entries.at(row) : nullptr;
}

int SoundListModel::rowOf(const QString &soundId) const
{
    // A linear scan from the top: with a repeated id the first row wins.
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries.at(row).sound.id == soundId)
            return row;
    }
    return -1;
}

QVariantMap SoundListModel::get(int row) const
{
    const Entry *found = entry(row);
    if (!found)
        return {};
    return {{QStringLiteral("id"), found->sound.id},
            {QStringLiteral("nameSound"), found->sound.nameSound},
            {QStringLiteral("coverAddress"), found->coverAddress},
            {QStringLiteral("audioAddress"), found->audioAddress},
            {QStringLiteral("canPlay"), found->canPlay()}};
}

void SoundListModel::append(const QList<Sound> &sounds)
{
    appendEntries(entriesFor(*this, sounds));
}

void SoundListModel::appendEntries(const QList<Entry> &entries)
{
    if (entries.isEmpty())
        return;
    // The last row is inclusive: two entries added to three rows announce 3 to 4. An empty list
    // would announce a last row before the first, hence the early return.
    beginInsertRows({}, int(m_entries.size()), int(m_entries.size() + entries.size() - 1));
    m_entries.append(entries);
    endInsertRows();
    emit countChanged();
}

SoundListModel::Entry SoundListModel::entryFor(const Sound &sound) const
{
    // Without a rule both addresses stay empty.
    Entry entry{sound, {}, {}};
    if (m_addressRule) {
        entry.audioAddress = m_addressRule->audioAddress(sound.nameSound);
        entry.coverAddress = m_addressRule->coverAddress(sound.nameSound);
    }
    return entry;
}

void SoundListModel::replace(const QList<Sound> &sounds)
{
    replaceEntries(entriesFor(*this, sounds));
}

// Edits the rows in place instead of resetting the model, so views can keep what they hold for
// rows that stay. Replacing A, B, C with C, D, A first removes B, then moves C to row 0, inserts D
// at row 1 and finds A already at row 2; the size is 3 before and after, so countChanged is not
// emitted.
void SoundListModel::replaceEntries(const QList<Entry> &entries)
{
    const qsizetype countBefore = m_entries.size();
    QSet<QString> wanted;
    for (const Entry &entry : entries)
        wanted.insert(entry.sound.id);
    // From the end, so the rows still to look at keep their places.
    for (qsizetype row = m_entries.size() - 1; row >= 0; --row) {
        if (wanted.contains(m_entries.at(row).sound.id))
            continue;
        beginRemoveRows({}, int(row), int(row));
        m_entries.removeAt(row);
        endRemoveRows();
    }
    // Row by row, the list before `row` already matches; ids are unique in a catalogue, but a
    // repeated one is inserted again rather than moved away from its first place.
    for (qsizetype row = 0; row < entries.size(); ++row) {
        const Entry &wantedEntry = entries.at(row);
        qsizetype found = -1;
        for (qsizetype other = row; other < m_entries.size(); ++other) {
            if (m_entries.at(other).sound.id == wantedEntry.sound.id) {
                found = other;
                break;
            }
        }
        if (found < 0) {
            beginInsertRows({}, int(row), int(row));
            m_entries.insert(row, wantedEntry);
            endInsertRows();
            continue;
        }
        if (found != row) {
            // found is past row here, so the move goes towards the start and the destination is
            // simply row; Qt counts it before the move, and a move the other way would need one
            // more.
            beginMoveRows({}, int(found), int(found), {}, int(row));
            m_entries.move(found, row);
            endMoveRows();
        }
        // Same id but other contents: the row stays and only its data is announced, with no role
        // list, which means all roles.
        if (m_entries.at(row) != wantedEntry) {
            m_entries[row] = wantedEntry;
            emit dataChanged(index(int(row)), index(int(row)));
        }
    }
    // Rows left past the end are repeats of ids the new list holds fewer times.
    if (m_entries.size() > entries.size()) {
        beginRemoveRows({}, int(entries.size()), int(m_entries.size() - 1));
        m_entries.resize(entries.size());
        endRemoveRows();
    }
    if (m_entries.size() != countBefore)
        emit countChanged();
}

void SoundListModel::setKeptLookup(KeptLookup lookup)
{
    m_isKept = std::move(lookup);
    // Rows already on show were read with the former lookup, so views must read them again.
    keptChanged();
}

void SoundListModel::keptChanged()
{
    // An empty list has no first or last row to name in the signal.
    if (!m_entries.isEmpty())
        emit dataChanged(index(0), index(int(m_entries.size() - 1)), {KeptOfflineRole});
}
