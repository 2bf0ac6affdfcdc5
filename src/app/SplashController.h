// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

class Haptics;
class KeyValueStore;

// The splash's state and timed steps. At every launch the intro starts when the splash is first
// shown: the background animation at once, the icon (with one haptic impact) 1.5 s later. At 4 s
// the splash either shows the name page, while the onboarding has not been completed, or asks for
// the main content. Leaving the name page, by "Continue" or by the close button, completes the
// onboarding for good; until then every launch asks again.
class SplashController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    // The intro's background animation has started: stars shown, vectors in place.
    Q_PROPERTY(bool animation READ animation NOTIFY animationChanged)
    // The icon has grown to full size.
    Q_PROPERTY(bool animation1 READ animation1 NOTIFY animation1Changed)
    // 0: the icon, 1: the name page.
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    // Stored under "OnBoaerding": true until the onboarding has been completed.
    Q_PROPERTY(bool onBoarding READ onBoarding NOTIFY onBoardingChanged)
    // Stored under "Name".
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    // The text of the name field.
    Q_PROPERTY(QString tf1 READ tf1 WRITE setTf1 NOTIFY tf1Changed)
    // "Continue" is enabled while the field is not exactly empty (spaces count as text).
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY tf1Changed)
public:
    SplashController(Clock *clock, KeyValueStore *store, Haptics *haptics, QObject *parent = nullptr);

    static inline const QString OnBoardingKey = QStringLiteral("OnBoaerding");
    static inline const QString NameKey = QStringLiteral("Name");

    static constexpr std::chrono::milliseconds IconDelay{1500};
    static constexpr std::chrono::milliseconds DecisionDelay{4000};

    bool animation() const { return m_animation; }
    bool animation1() const { return m_animation1; }
    int index() const { return m_index; }
    bool onBoarding() const;
    QString name() const;
    QString tf1() const { return m_tf1; }
    void setTf1(const QString &text);
    bool canContinue() const { return !m_tf1.isEmpty(); }

    // Called when the splash is first shown; later calls do nothing. Starts the intro and arms the
    // icon step (1.5 s) and advanceSplash (4 s).
    Q_INVOKABLE void startSplashAnimation();
    // The decision step: the name page while the onboarding is pending, else the main content.
    void advanceSplash();
    // "Continue": stores the field's text exactly as typed, then completes the onboarding.
    // Does nothing while the field is empty or when the name page is not shown.
    Q_INVOKABLE void submitName();
    // The close button: completes the onboarding; the stored name stays as it was.
    Q_INVOKABLE void skipName();

signals:
    void animationChanged();
    void animation1Changed();
    void indexChanged();
    void onBoardingChanged();
    void nameChanged();
    void tf1Changed();
    // The splash lets go: the main content is to be presented over it.
    void mainContentRequested();

private:
    void finishOnboarding();
    void setIndex(int index);

    Clock *m_clock;
    KeyValueStore *m_store;
    Haptics *m_haptics;
    bool m_started = false;
    bool m_animation = false;
    bool m_animation1 = false;
    int m_index = 0;
    QString m_tf1;
    TimerHandle m_iconStep;
    TimerHandle m_advance;
};
