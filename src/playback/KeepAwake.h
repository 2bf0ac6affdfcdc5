// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/StoredSwitch.h"

#include <QObject>
#include <qqmlintegration.h>

class AudioPlayer;
class KeyValueStore;
class SleepInhibitor;

// "Keep the computer awake while playing" (on by default): holds the sleep inhibitor while a
// sound plays, and only then. Paused, stopped, ended by the sleep timer or quit, nothing is held:
// a paused player that kept the machine awake all night would be worse than none.
class KeepAwake : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by SonaviaApp")
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
public:
    static const QString EnabledKey;

    KeepAwake(AudioPlayer *player, SleepInhibitor *inhibitor, KeyValueStore *store, QObject *parent = nullptr);
    ~KeepAwake() override;

    bool enabled() const;
    void setEnabled(bool enabled);

signals:
    void enabledChanged();

private:
    void update();

    AudioPlayer *m_player;
    SleepInhibitor *m_inhibitor;
    StoredSwitch m_enabled;
};
