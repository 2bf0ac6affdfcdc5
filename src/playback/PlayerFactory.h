// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AudioOutput.h"
#include "StreamingPlayer.h"

class Clock;
class QNetworkAccessManager;

// The app's players: the empty player for no address, a LoopingPlayer for a sound. A sound
// over http(s) is fetched through network, its waits timed on clock.
StreamingPlayerFactory loopingPlayerFactory(Clock *clock, QNetworkAccessManager *network);
