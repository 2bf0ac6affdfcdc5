// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AudioOutput.h"
#include "StreamingPlayer.h"

class SoundCache;

// The app's players: the empty player for no address, a LoopingPlayer for a sound, heard
// through the outputs makeOutput makes (the layers of the app's mix); sounds over http(s) are
// kept in the cache, when there is one, and played from it.
StreamingPlayerFactory loopingPlayerFactory(AudioOutputFactory makeOutput = createAudioOutput,
                                            SoundCache *cache = nullptr);
// Players that stream through QMediaPlayer and loop by seeking to zero (the plain platform
// behaviour, kept for comparison).
StreamingPlayerFactory mediaStreamPlayerFactory();
