// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlayerFactory.h"

#include "LoopingPlayer.h"

// Returns a function that makes a plain StreamingPlayer for an empty address and a LoopingPlayer
// otherwise, handing it the captured clock, network and cache pointers, which the function does
// not own.
StreamingPlayerFactory loopingPlayerFactory(Clock *clock, QNetworkAccessManager *network, SoundCache *cache)
{
    return
        [clock, network, cache](const QUrl &url, const AudioOutputFactory &output) -> std::unique_ptr<StreamingPlayer> {
            if (url.isEmpty())
                return std::make_unique<StreamingPlayer>();
            return std::make_unique<LoopingPlayer>(url, output, clock, network, cache);
        };
}
