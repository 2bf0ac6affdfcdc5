// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/StoredSwitch.h"

#include <QObject>
#include <QPointer>
#include <qqmlintegration.h>

class AudioPlayer;
class KeyValueStore;
class MprisService;
class QWindow;

// "Keep playing when the window closes" (off by default): closing the window while a sound plays
// only hides it; the sound and the media controls stay, and the window comes back as it was when
// the app is launched again, raised from the media controls or opened from a notification. The
// media controls' Quit (CanQuit while this is on) ends the app. Off, or with nothing playing,
// closing ends the app as it always did.
class KeepPlayingOnClose : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by SonaviaApp")
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
public:
    static const QString EnabledKey;

    KeepPlayingOnClose(AudioPlayer *player, MprisService *mpris, KeyValueStore *store, QObject *parent = nullptr);

    bool enabled() const;
    void setEnabled(bool enabled);
    // Hears the window's close requests from now on.
    void watch(QWindow *window);

signals:
    void enabledChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AudioPlayer *m_player;
    MprisService *m_mpris;
    StoredSwitch m_enabled;
    QPointer<QWindow> m_window;
};
