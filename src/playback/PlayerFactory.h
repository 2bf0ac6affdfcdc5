#pragma once

#include "StreamingPlayer.h"

// The app's players: the empty player for no address, a LoopingPlayer for a sound.
StreamingPlayerFactory loopingPlayerFactory();
// Players that stream through QMediaPlayer and loop by seeking to zero (the plain platform
// behaviour, kept for comparison).
StreamingPlayerFactory mediaStreamPlayerFactory();
