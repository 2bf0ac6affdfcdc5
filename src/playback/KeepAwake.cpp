// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeepAwake.h"

#include "AudioPlayer.h"

#include "platform/SleepInhibitor.h"

// Holds or releases the sleep inhibitor from two conditions, the stored switch and the player's
// state; a change in either runs update(), which looks at both afresh.
const QString KeepAwake::EnabledKey = QStringLiteral("keepAwakeWhilePlaying");

KeepAwake::KeepAwake(AudioPlayer *player, SleepInhibitor *inhibitor, KeyValueStore *store, QObject *parent)
    : QObject(parent)
    , m_player(player)
    , m_inhibitor(inhibitor)
    , m_enabled(store, EnabledKey, true)
{
    connect(m_player, &AudioPlayer::isPlayingChanged, this, &KeepAwake::update);
    connect(&m_enabled, &StoredSwitch::changed, this, [this] {
        emit enabledChanged();
        update();
    });
    // The signals tell only of later changes, so a sound already playing is picked up here.
    update();
}

KeepAwake::~KeepAwake()
{
    // The inhibitor is only pointed to, so it must still exist here.
    m_inhibitor->release();
}

bool KeepAwake::enabled() const
{
    return m_enabled.isOn();
}

void KeepAwake::setEnabled(bool enabled)
{
    m_enabled.set(enabled);
}

void KeepAwake::update()
{
    if (enabled() && m_player->isPlaying())
        m_inhibitor->hold();
    else
        m_inhibitor->release();
}
