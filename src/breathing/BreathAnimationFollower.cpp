// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BreathAnimationFollower.h"

#include "BreathingController.h"
#include "ui/VectorAnimation.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// 60 frames a second.
constexpr qint64 MinimumStepMs = 16;

} // namespace

BreathAnimationFollower::~BreathAnimationFollower() = default;

void BreathAnimationFollower::setBreathing(BreathingController *breathing)
{
    if (m_breathing == breathing)
        return;
    if (m_breathing)
        disconnect(m_breathing, nullptr, this, nullptr);
    m_breathing = breathing;
    if (m_breathing) {
        connect(m_breathing, &BreathingController::phaseChanged, this, &BreathAnimationFollower::follow);
        connect(m_breathing, &BreathingController::showBreathViewChanged, this, &BreathAnimationFollower::follow);
    }
    emit breathingChanged();
    follow();
}

void BreathAnimationFollower::setAnimation(VectorAnimation *animation)
{
    if (m_animation == animation)
        return;
    m_animation = animation;
    emit animationChanged();
    follow();
}

void BreathAnimationFollower::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
    follow();
}

BreathAnimationFollower::Segment BreathAnimationFollower::segment(BreathPhase phase) const
{
    if (!m_animation || !m_animation->isValid())
        return {};
    const int first = m_animation->startFrame();
    const int last = m_animation->endFrame();
    // Without markers the first half grows and the second shrinks.
    const int middle = first + (last - first) / 2;
    const int inhale = m_animation->marker(QLatin1String(InhaleMarker), first);
    const int inhaled = m_animation->marker(QLatin1String(InhaledMarker), middle);
    const int exhale = m_animation->marker(QLatin1String(ExhaleMarker), middle);
    const int exhaled = m_animation->marker(QLatin1String(ExhaledMarker), last);
    switch (phase) {
    case BreathPhase::Inhalation:
        return {inhale, std::max(inhale, inhaled)};
    case BreathPhase::Hold:
        return {inhaled, inhaled};
    case BreathPhase::Exhalation:
        return {exhale, std::max(exhale, exhaled)};
    case BreathPhase::HoldAfter:
        break;
    }
    return {exhaled, exhaled};
}

void BreathAnimationFollower::follow()
{
    m_step.cancel();
    if (!m_active || !m_breathing || !m_animation || !m_animation->isValid())
        return;
    const BreathTimeline::Phase phase = m_breathing->currentPhase();
    const Segment seg = segment(phase.kind);
    const qint64 span = seg.to - seg.from;
    const qint64 length = phase.length().count();
    const qint64 into = std::clamp<qint64>((m_breathing->elapsed() - phase.start).count(), 0, length);
    // Whole frames gone by in the phase, in integer arithmetic: exact at every boundary.
    const qint64 step = length > 0 ? into * span / length : span;
    const int frame = seg.from + int(step);
    if (frame != m_frame) {
        m_frame = frame;
        emit frameChanged();
    }
    // Between exercises, and during a hold, it stands until the next phase begins.
    if (step >= span || length <= 0 || !m_breathing->showBreathView())
        return;
    // The moment the next whole frame is reached, but no sooner than a screen shows frames: a
    // one-second breath would otherwise step 132 times a second.
    const qint64 nextAt = ((step + 1) * length + span - 1) / span;
    const auto delay = std::chrono::milliseconds(std::max(nextAt - into, MinimumStepMs));
    m_step = m_breathing->clock()->singleShot(delay, [this] { follow(); });
}
