// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BreathPattern.h"
#include "BreathingController.h"
#include "platform/Clock.h"
#include "ui/VectorAnimation.h"

#include <QObject>
#include <QPointer>
#include <qqmlintegration.h>

// Works out which frame of the breathing animation matches the breath under way, so the
// animation grows through each inhalation, stands during a hold and shrinks through each
// exhalation in the pattern's own time, whatever the animation file's own rhythm.
//
// The animation names its segments with markers: "inhale" to "inhaled" is the growth, "exhale"
// to "exhaled" the shrinking; a hold stands on "inhaled", a hold after the exhalation on
// "exhaled". The frame is computed from the exercise's clock at every step (never counted), so
// it cannot drift from the phase titles, and it is right at once after the window was hidden.
// It steps no faster than a screen shows frames, and not at all during a hold.
class BreathAnimationFollower : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BreathingController *breathing READ breathing WRITE setBreathing NOTIFY breathingChanged)
    Q_PROPERTY(VectorAnimation *animation READ animation WRITE setAnimation NOTIFY animationChanged)
    // Following only while true (the exercise shows and the window can be seen).
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    // The frame to show, or -1 before there is one.
    Q_PROPERTY(int frame READ frame NOTIFY frameChanged)
public:
    static constexpr auto InhaleMarker = "inhale";
    static constexpr auto InhaledMarker = "inhaled";
    static constexpr auto ExhaleMarker = "exhale";
    static constexpr auto ExhaledMarker = "exhaled";

    using QObject::QObject;
    ~BreathAnimationFollower() override;

    BreathingController *breathing() const { return m_breathing; }
    void setBreathing(BreathingController *breathing);
    VectorAnimation *animation() const { return m_animation; }
    void setAnimation(VectorAnimation *animation);
    bool active() const { return m_active; }
    void setActive(bool active);
    int frame() const { return m_frame; }

    struct Segment {
        int from = 0;
        int to = 0;
    };
    // The frames a phase moves through (from == to: it stands).
    Segment segment(BreathPhase phase) const;

signals:
    void breathingChanged();
    void animationChanged();
    void activeChanged();
    void frameChanged();

private:
    void follow();

    QPointer<BreathingController> m_breathing;
    QPointer<VectorAnimation> m_animation;
    bool m_active = false;
    int m_frame = -1;
    TimerHandle m_step;
};
