// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AudioOutput.h"
#include "StreamingPlayer.h"

class Clock;
class QNetworkAccessManager;
class SoundCache;

// The app's players: the empty player for no address, a LoopingPlayer for a sound. A sound
// over http(s) is fetched through network, its waits timed on clock; it is kept in the cache,
// when there is one, and played from it.
StreamingPlayerFactory loopingPlayerFactory(Clock *clock, QNetworkAccessManager *network, SoundCache *cache = nullptr);
