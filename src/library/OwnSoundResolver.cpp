// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OwnSoundResolver.h"

#include "OwnSoundLibrary.h"

OwnSoundResolver::OwnSoundResolver(const OwnSoundLibrary *library, const SoundResolver *others)
    : m_library(library)
    , m_others(others)
{
}

std::optional<PlayableSound> OwnSoundResolver::resolve(const QString &soundId) const
{
    // Any text is a valid catalogue id, "own:" ones too: the library answers only for the ids it
    // holds, and a catalogue sound that happens to share the prefix is still found.
    if (OwnSoundLibrary::isOwnSoundId(soundId)) {
        if (const auto own = m_library->resolve(soundId))
            return PlayableSound{soundId, own->title, own->audioAddress, own->coverAddress, own->canPlay};
    }
    return m_others ? m_others->resolve(soundId) : std::nullopt;
}
