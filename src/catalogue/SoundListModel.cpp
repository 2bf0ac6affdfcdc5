// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundListModel.h"

#include "SoundAddressRule.h"

SoundListModel::SoundListModel(const SoundAddressRule *addressRule, QObject *parent)
    : QAbstractListModel(parent)
    , m_addressRule(addressRule)
{
}

int SoundListModel::rowCount(const QModelIndex &parent) const
{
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
    default:
        return {};
    }
}

QHash<int, QByteArray> SoundListModel::roleNames() const
{
    return {{SoundIdRole, "soundId"},
            {NameSoundRole, "nameSound"},
            {CoverAddressRole, "coverAddress"},
            {AudioAddressRole, "audioAddress"},
            {CanPlayRole, "canPlay"}};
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
    return row >= 0 && row < m_entries.size() ? &m_entries.at(row) : nullptr;
}

int SoundListModel::rowOf(const QString &soundId) const
{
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
    if (sounds.isEmpty())
        return;
    beginInsertRows({}, int(m_entries.size()), int(m_entries.size() + sounds.size() - 1));
    for (const Sound &sound : sounds) {
        Entry entry{sound, {}, {}};
        if (m_addressRule) {
            entry.audioAddress = m_addressRule->audioAddress(sound.nameSound);
            entry.coverAddress = m_addressRule->coverAddress(sound.nameSound);
        }
        m_entries.append(std::move(entry));
    }
    endInsertRows();
    emit countChanged();
}
