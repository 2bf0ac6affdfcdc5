// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEasingCurve>
#include <QObject>
#include <qqmlintegration.h>

// The app's named animations as easing curves with their durations, so every screen moves with
// the same feel. A spring is given by its response (the period of the undamped oscillation) and
// its damping fraction; its curve is the step response of that spring, run until the swing left
// is below a thousandth of the distance.
class Springs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // response 0.55 s, damping fraction 0.825: the player, the tab bar, the splash icon, cards, panels
    Q_PROPERTY(QEasingCurve standard READ standard CONSTANT)
    Q_PROPERTY(int standardDuration READ standardDuration CONSTANT)
    // response 0.3 s, damping fraction 0.5: the tab selection, with a visible overshoot
    Q_PROPERTY(QEasingCurve tab READ tab CONSTANT)
    Q_PROPERTY(int tabDuration READ tabDuration CONSTANT)
    // the platform's default animation: ease in and out over 0.35 s
    Q_PROPERTY(QEasingCurve defaultCurve READ defaultCurve CONSTANT)
    Q_PROPERTY(int defaultDuration READ defaultDuration CONSTANT)
public:
    using QObject::QObject;

    static QEasingCurve standard();
    static int standardDuration();
    static QEasingCurve tab();
    static int tabDuration();
    static QEasingCurve defaultCurve() { return QEasingCurve(QEasingCurve::InOutQuad); }
    static int defaultDuration() { return 350; }

    // Position of a unit step of the spring after seconds, 0 at rest, 1 at the target.
    static double springStep(double response, double dampingFraction, double seconds);
    // Seconds until the spring is within a thousandth of its target for good.
    static double settleSeconds(double response, double dampingFraction);
};
