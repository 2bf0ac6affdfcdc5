// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AudioOutput.h"
#include "StreamingPlayer.h"

// The app's players: the empty player for no address, a LoopingPlayer for a sound, heard
// through the outputs makeOutput makes (the layers of the app's mix).
StreamingPlayerFactory loopingPlayerFactory(AudioOutputFactory makeOutput = createAudioOutput);
// Players that stream through QMediaPlayer and loop by seeking to zero (the plain platform
// behaviour, kept for comparison).
StreamingPlayerFactory mediaStreamPlayerFactory();
