// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SplashController.h"

#include "platform/Haptics.h"
#include "platform/KeyValueStore.h"

// Takes the splash from the intro, through a name page if needed, to the main content.
// startSplashAnimation arms two one-shot timers; the later one runs advanceSplash, which reads the
// stored flag and either turns to page 1 or emits mainContentRequested. From page 1, submitName
// and skipName both end in finishOnboarding.
SplashController::SplashController(Clock *clock, KeyValueStore *store, Haptics *haptics, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_store(store)
    , m_haptics(haptics)
{
    // Both keys are bound: a write from anywhere is seen at once.
    connect(m_store, &KeyValueStore::valueChanged, this, [this](const QString &key) {
        if (key == OnBoardingKey)
            emit onBoardingChanged();
        else if (key == NameKey)
            emit nameChanged();
    });
}

bool SplashController::onBoarding() const
{
    // With nothing stored this is true, so a first launch gets the name page.
    return m_store->boolean(OnBoardingKey, true);
}

QString SplashController::name() const
{
    return m_store->string(NameKey, QString());
}

void SplashController::setTf1(const QString &text)
{
    if (text == m_tf1)
        return;
    m_tf1 = text;
    emit tf1Changed();
}

void SplashController::setIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    emit indexChanged();
}

void SplashController::startSplashAnimation()
{
    if (m_started)
        return;
    m_started = true;
    m_animation = true;
    emit animationChanged();
    m_iconStep = m_clock->singleShot(IconDelay, [this] {
        m_animation1 = true;
        emit animation1Changed();
        m_haptics->impact(Haptics::Style::Medium);
    });
    m_advance = m_clock->singleShot(DecisionDelay, [this] { advanceSplash(); });
}

void SplashController::advanceSplash()
{
    // Called with the index already at 1, this requests the main content and leaves the flag set.
    if (onBoarding() && m_index == 0)
        setIndex(1);
    else
        emit mainContentRequested();
}

void SplashController::submitName()
{
    if (m_index != 1 || !canContinue())
        return;
    // Exactly as typed: no trimming, a text of spaces is a name too.
    m_store->setString(NameKey, m_tf1);
    finishOnboarding();
}

void SplashController::skipName()
{
    if (m_index != 1)
        return;
    finishOnboarding();
}

void SplashController::finishOnboarding()
{
    // The index returns to 0 only after the signal, so directly connected slots still see page 1.
    m_store->setBoolean(OnBoardingKey, false);
    emit mainContentRequested();
    setIndex(0);
}
