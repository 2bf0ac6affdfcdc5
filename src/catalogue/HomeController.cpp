// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HomeController.h"

#include "ViewModel.h"

#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/KeyValueStore.h"
#include "platform/LogCategories.h"
#include "playback/AudioPlayer.h"
#include "playback/MediaSession.h"

#include <QLocale>

HomeController::HomeController(KeyValueStore *store, Clock *clock, Console *console, ViewModel *vm,
                               AudioPlayer *audiovm, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_clock(clock)
    , m_console(console)
    , m_vm(vm)
    , m_audiovm(audiovm)
{
    connect(m_store, &KeyValueStore::valueChanged, this, [this](const QString &key) {
        if (key == NameKey)
            emit nameChanged();
    });
    connect(m_audiovm, &AudioPlayer::isPlayingChanged, this, &HomeController::isPlayingChanged);
}

QString HomeController::name() const
{
    return m_store->string(NameKey, QString());
}

QString HomeController::title() const
{
    const QString stored = name();
    return stored.isEmpty() ? greeting() : stored;
}

QString HomeController::greeting() const
{
    return greetingAt(m_clock->now().toLocalTime().time());
}

QString HomeController::greetingAt(const QTime &localTime)
{
    // The C locale's day-period texts are exactly "AM" and "PM", whatever the user's locale.
    const QString formatted = QLocale::c().toString(localTime, QStringLiteral("h:mm AP"));
    return tr(qUtf8Printable(formatted.contains(QLatin1String("AM")) ? MorningGreeting : EveningGreeting));
}

QVariant HomeController::sound() const
{
    if (!m_hasSound)
        return {};
    return QVariantMap{{QStringLiteral("id"), m_sound.sound.id},
                       {QStringLiteral("nameSound"), m_sound.sound.nameSound}};
}

void HomeController::open(int row)
{
    if (playerShown())
        return;
    if (const SoundListModel::Entry *entry = m_vm->sounds()->entry(row))
        show(*entry);
}

void HomeController::openSound(const QString &soundId, const QString &nameSound, const QUrl &audioAddress,
                               const QUrl &coverAddress)
{
    if (playerShown())
        return;
    show(SoundListModel::Entry{Sound{soundId, nameSound}, audioAddress, coverAddress});
}

void HomeController::show(const SoundListModel::Entry &entry)
{
    m_sound = entry;
    m_hasSound = true;
    emit soundChanged();
    setShowplayer(true);
    playerAppeared();
    emit playerShownChanged();
}

void HomeController::close()
{
    if (!playerShown())
        return;
    setShowplayer(false);
    m_hasSound = false;
    m_sound = {};
    emit soundChanged();
    emit playerShownChanged();
    m_audiovm->stop();
    playerDisappeared();
}

void HomeController::playPause()
{
    if (!playerShown())
        return;
    // The media keys' road: a sound without an audio address was loaded as no sound, so play
    // fails and nothing changes.
    const bool wasPlaying = m_audiovm->isPlaying();
    if (m_audiovm->session()->sendPlayPause() != RemoteCommandStatus::Success) {
        qCDebug(lcUi) << "Play/pause did nothing for" << m_sound.sound.nameSound
                      << (canPlay() ? "(the player refused it)" : "(the sound has no audio address)");
        return;
    }
    // The button's own toggle of showAnimation: it ends equal to isPlaying, as following
    // isPlaying already left it.
    setShowAnimation(!wasPlaying);
}

void HomeController::playerAppeared()
{
    // The first sound of a mix that is already loaded (built from the grid, a saved mix, the
    // last one restored) opens as it is, with its other sounds.
    const bool loaded = m_audiovm->hasSound() && m_audiovm->soundIds().constFirst() == m_sound.sound.id;
    if (!loaded)
        m_audiovm->loadSound(PlayableSound{m_sound.sound.id, m_sound.sound.nameSound, m_sound.audioAddress,
                                           m_sound.coverAddress, m_sound.canPlay()});
    m_vm->setShowTabBar(false);
}

void HomeController::playerDisappeared()
{
    m_vm->setShowTabBar(true);
}

void HomeController::isPlayingChanged()
{
    const bool playing = m_audiovm->isPlaying();
    setShowAnimation(playing);
    if (playerShown())
        m_console->printLine(playing ? QStringLiteral("true") : QStringLiteral("false"));
}

void HomeController::setShowplayer(bool show)
{
    if (m_showplayer == show)
        return;
    m_showplayer = show;
    emit showplayerChanged();
}

void HomeController::setShowAnimation(bool show)
{
    if (m_showAnimation == show)
        return;
    m_showAnimation = show;
    emit showAnimationChanged();
}
