// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeepPlayingOnClose.h"

#include "platform/LogCategories.h"
#include "playback/AudioPlayer.h"
#include "playback/MprisService.h"

#include <QEvent>
#include <QWindow>

const QString KeepPlayingOnClose::EnabledKey = QStringLiteral("keepPlayingWhenWindowCloses");

KeepPlayingOnClose::KeepPlayingOnClose(AudioPlayer *player, MprisService *mpris, KeyValueStore *store, QObject *parent)
    : QObject(parent)
    , m_player(player)
    , m_mpris(mpris)
    , m_enabled(store, EnabledKey, false)
{
    connect(&m_enabled, &StoredSwitch::changed, this, [this] {
        m_mpris->setCanQuit(enabled());
        emit enabledChanged();
    });
    m_mpris->setCanQuit(enabled());
}

bool KeepPlayingOnClose::enabled() const
{
    return m_enabled.isOn();
}

void KeepPlayingOnClose::setEnabled(bool enabled)
{
    m_enabled.set(enabled);
}

void KeepPlayingOnClose::watch(QWindow *window)
{
    m_window = window;
    window->installEventFilter(this);
}

bool KeepPlayingOnClose::eventFilter(QObject *watched, QEvent *event)
{
    // Hidden, not closed: the last window closing would end the app, a hidden one does not. Only
    // spontaneous closes are turned down: the window system's (its button, the desktop's menu),
    // and also the one QCoreApplication::quit() sends each window, which in Qt 6 goes through the
    // window system too. Ending the app on purpose (Ctrl+Q, the media controls' Quit) is
    // SonaviaApp::quit(), which exits without asking the windows.
    if (watched == m_window && event->type() == QEvent::Close && event->spontaneous() && enabled() &&
        m_player->isPlaying()) {
        event->ignore();
        m_window->hide();
        qCInfo(lcUi) << "window closed; the sound plays on";
        return true;
    }
    return QObject::eventFilter(watched, event);
}
