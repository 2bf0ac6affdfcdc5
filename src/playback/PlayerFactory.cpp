// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlayerFactory.h"

#include "LoopingPlayer.h"
#include "MediaStreamPlayer.h"

StreamingPlayerFactory loopingPlayerFactory(AudioOutputFactory makeOutput, SoundCache *cache)
{
    return [makeOutput, cache](const QUrl &url) -> std::unique_ptr<StreamingPlayer> {
        if (url.isEmpty())
            return std::make_unique<StreamingPlayer>();
        return std::make_unique<LoopingPlayer>(url, LoopingPlayer::defaultMaxSampleBytes, makeOutput, nullptr, nullptr,
                                               cache);
    };
}

StreamingPlayerFactory mediaStreamPlayerFactory()
{
    return [](const QUrl &url) -> std::unique_ptr<StreamingPlayer> {
        if (url.isEmpty())
            return std::make_unique<StreamingPlayer>();
        return std::make_unique<MediaStreamPlayer>(url);
    };
}
