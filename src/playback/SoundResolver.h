// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// What the player needs to know of a sound to play it, found by the sound's id.
struct PlayableSound {
    QString id;
    // The name the media controls and the mix's layers show.
    QString title;
    // Where the audio is read from: http(s) or a local file. Empty when there is none.
    QUrl audioAddress;
    // The cover for the media controls and the mix's layers; may be empty.
    QUrl coverAddress;
    // False for a sound that is known but cannot be played now (no audio address, or one that
    // cannot be reached): the player leaves it out of a mix, as it does an unknown id.
    bool canPlay = false;
};

// The one way sounds reach the player (AudioPlayer): saved mixes and the "add a sound" picker
// name sounds by id, and the player asks this for what to play. Playback knows nothing of where
// sounds come from; the catalogue implements this (CatalogueSounds) and the composition root
// (SonaviaApp) injects it.
//
// Another source of sounds (sounds kept for offline use, a person's own sounds) plugs in by
// implementing this too and answering for its ids, falling back to the resolver it wraps for the
// others; SonaviaApp hands the outermost one to the player. An answer is read at the moment a
// sound is added or a mix is loaded, never kept: a later change reaches the next load.
//
// Called on the GUI thread only.
class SoundResolver {
public:
    virtual ~SoundResolver() = default;

    // The sound with this id, or nothing when no source knows it.
    virtual std::optional<PlayableSound> resolve(const QString &soundId) const = 0;
};
