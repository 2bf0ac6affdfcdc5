// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HomeController.h"

#include "SoundAddressRule.h"
#include "ViewModel.h"

#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/KeyValueStore.h"
#include "playback/AudioPlayer.h"
#include "playback/StreamingPlayer.h"

#include <QLocale>

HomeController::HomeController(KeyValueStore *store, Clock *clock, Console *console, ViewModel *vm,
                               SoundAddressRule *addressRule, AudioPlayer *audiovm, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_clock(clock)
    , m_console(console)
    , m_vm(vm)
    , m_addressRule(addressRule)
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
    return formatted.contains(QLatin1String("AM")) ? MorningGreeting : EveningGreeting;
}

QVariant HomeController::sound() const
{
    if (!m_hasSound)
        return {};
    return QVariantMap{{QStringLiteral("id"), m_soundId}, {QStringLiteral("nameSound"), m_soundName}};
}

QUrl HomeController::coverAddress() const
{
    return m_hasSound ? m_addressRule->coverAddress(m_soundName) : QUrl();
}

bool HomeController::canPlay() const
{
    return m_hasSound && !m_addressRule->audioAddress(m_soundName).isEmpty();
}

void HomeController::open(const QString &id, const QString &nameSound)
{
    if (playerShown())
        return;
    m_soundId = id;
    m_soundName = nameSound;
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
    m_soundId.clear();
    m_soundName.clear();
    emit soundChanged();
    emit playerShownChanged();
    m_audiovm->stop();
    playerDisappeared();
}

void HomeController::playPause()
{
    if (!playerShown() || !canPlay())
        return;
    const bool wasPlaying = m_audiovm->isPlaying();
    m_audiovm->setIsPlaying(!wasPlaying);
    if (StreamingPlayer *player = m_audiovm->player()) {
        if (wasPlaying)
            player->pause();
        else
            player->play();
    }
    // The button's own toggle of showAnimation: it ends equal to isPlaying, as following
    // isPlaying already left it.
    setShowAnimation(!wasPlaying);
}

void HomeController::playerAppeared()
{
    const QUrl audio = m_addressRule->audioAddress(m_soundName);
    const QUrl cover = m_addressRule->coverAddress(m_soundName);
    m_audiovm->loadSound(audio, m_soundName, cover);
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
