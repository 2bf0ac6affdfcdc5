// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundListModel.h"

int SoundListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_sounds.size());
}

QVariant SoundListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Sound &sound = m_sounds.at(index.row());
    switch (role) {
    case SoundIdRole:
        return sound.id;
    case NameSoundRole:
    case Qt::DisplayRole:
        return sound.nameSound;
    default:
        return {};
    }
}

QHash<int, QByteArray> SoundListModel::roleNames() const
{
    return {{SoundIdRole, "soundId"}, {NameSoundRole, "nameSound"}};
}

QVariantMap SoundListModel::get(int row) const
{
    if (row < 0 || row >= m_sounds.size())
        return {};
    return {{QStringLiteral("id"), m_sounds.at(row).id}, {QStringLiteral("nameSound"), m_sounds.at(row).nameSound}};
}

void SoundListModel::append(const QList<Sound> &sounds)
{
    if (sounds.isEmpty())
        return;
    beginInsertRows({}, int(m_sounds.size()), int(m_sounds.size() + sounds.size() - 1));
    m_sounds.append(sounds);
    endInsertRows();
    emit countChanged();
}
