// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "playback/SoundResolver.h"

class OwnSoundLibrary;

// The person's own sounds for the player: their ids ("own:...") are answered by the library,
// every other id by the resolver this one wraps (the catalogue's). A sound whose file is missing
// is known but cannot play, so a saved mix names it as missing and plays the rest.
class OwnSoundResolver final : public SoundResolver {
public:
    OwnSoundResolver(const OwnSoundLibrary *library, const SoundResolver *others);

    std::optional<PlayableSound> resolve(const QString &soundId) const override;

private:
    const OwnSoundLibrary *m_library;
    const SoundResolver *m_others;
};
