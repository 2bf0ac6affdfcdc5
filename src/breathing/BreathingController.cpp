// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BreathingController.h"

#include "platform/Haptics.h"

#include <cmath>

BreathingController::BreathingController(Clock *clock, Haptics *haptics, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_haptics(haptics)
{
}

BreathingController::~BreathingController() = default;

QString BreathingController::title() const
{
    if (m_showEndView)
        return tr(EndTitleText);
    return tr(m_isSheeg ? InhalationText : ExhalationText);
}

void BreathingController::selectDuration(double m)
{
    setMinute(m);
    settle();
}

void BreathingController::startExercise()
{
    setBreathIndex(1);
    settle();
}

void BreathingController::revealBreathing()
{
    setShowBreathView(true);
    // The opening inhalation.
    replaceTimer(m_clock->singleShot(InhalationLength, [this] {
        setIsSheeg(false);
        settle();
    }));
}

void BreathingController::scheduleFinish()
{
    const auto length = std::chrono::milliseconds(std::llround(m_minute * 60 * 1000));
    m_finish = m_clock->singleShot(length, [this] {
        finishExercise();
        settle();
    });
}

void BreathingController::schedulePhaseSwitch(bool inhaling)
{
    replaceTimer(m_clock->singleShot(inhaling ? InhalationLength : ExhalationLength, [this, inhaling] {
        setIsSheeg(!inhaling);
        settle();
    }));
}

void BreathingController::finishExercise()
{
    setPlayAnimation(false);
    setShowBreathView(false);
    setShowEmoji(true);
    setShowEndView(true);
    m_haptics->impact(Haptics::Style::Medium);
}

void BreathingController::endExercise()
{
    replaceTimer({});
    m_finish.cancel();
    resetExercise();
    settle();
}

void BreathingController::resetExercise()
{
    setShowBreathView(false);
    replaceTimer({});
    setMinute(DefaultMinute);
    setIsSheeg(true);
    setBreathIndex(0);
    setPlayAnimation(false);
    setShowEmoji(false);
    setShowEndView(false);
}

void BreathingController::settle()
{
    if (m_settling)
        return;
    m_settling = true;
    for (bool changed = true; changed;) {
        changed = false;
        if (m_breathIndex != m_seenBreathIndex) {
            m_seenBreathIndex = m_breathIndex;
            changed = true;
            if (m_breathIndex == 1) {
                setPlayAnimation(true);
                revealBreathing();
            }
            continue;
        }
        if (m_showBreathView != m_seenShowBreathView) {
            m_seenShowBreathView = m_showBreathView;
            changed = true;
            if (m_showBreathView && m_breathIndex == 1)
                scheduleFinish();
            continue;
        }
        if (m_isSheeg != m_seenIsSheeg) {
            m_seenIsSheeg = m_isSheeg;
            changed = true;
            if (m_breathIndex == 1)
                schedulePhaseSwitch(m_isSheeg);
            continue;
        }
    }
    m_settling = false;
}

void BreathingController::replaceTimer(TimerHandle handle)
{
    const bool wasActive = m_timer.isActive();
    // The replaced timer may be the one whose action is running now, which a Clock allows.
    m_timer = std::move(handle);
    if (wasActive != m_timer.isActive())
        emit timerChanged();
}

void BreathingController::setMinute(double value)
{
    if (m_minute == value)
        return;
    m_minute = value;
    emit minuteChanged();
}

void BreathingController::setBreathIndex(int value)
{
    if (m_breathIndex == value)
        return;
    m_breathIndex = value;
    emit breathIndexChanged();
}

void BreathingController::setIsSheeg(bool value)
{
    if (m_isSheeg == value)
        return;
    m_isSheeg = value;
    emit isSheegChanged();
    emit titleChanged();
}

void BreathingController::setShowBreathView(bool value)
{
    if (m_showBreathView == value)
        return;
    m_showBreathView = value;
    emit showBreathViewChanged();
}

void BreathingController::setPlayAnimation(bool value)
{
    if (m_playAnimation == value)
        return;
    m_playAnimation = value;
    emit playAnimationChanged();
}

void BreathingController::setShowEmoji(bool value)
{
    if (m_showEmoji == value)
        return;
    m_showEmoji = value;
    emit showEmojiChanged();
}

void BreathingController::setShowEndView(bool value)
{
    if (m_showEndView == value)
        return;
    m_showEndView = value;
    emit showEndViewChanged();
    emit titleChanged();
}
