// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "playback/SoundResolver.h"

class SoundListModel;

// The catalogue's sounds for the player: an id is looked up in the list model, whose rows carry
// the addresses the address rule gave them. A sound without an audio address cannot play.
class CatalogueSounds final : public SoundResolver {
public:
    explicit CatalogueSounds(const SoundListModel *sounds);

    std::optional<PlayableSound> resolve(const QString &soundId) const override;

private:
    const SoundListModel *m_sounds;
};
