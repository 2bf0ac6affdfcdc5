// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CatalogueSounds.h"

#include "SoundListModel.h"

// Answers a lookup by id from the list model's rows. rowOf gives a row inside the list or -1, so
// entry cannot return null once the negative case has left.
CatalogueSounds::CatalogueSounds(const SoundListModel *sounds)
    : m_sounds(sounds)
{
}

std::optional<PlayableSound> CatalogueSounds::resolve(const QString &soundId) const
{
    const int row = m_sounds->rowOf(soundId);
    if (row < 0)
        return std::nullopt;
    const SoundListModel::Entry *entry = m_sounds->entry(row);
    return PlayableSound{entry->sound.id, entry->sound.nameSound, entry->audioAddress, entry->coverAddress,
                         entry->canPlay()};
}
