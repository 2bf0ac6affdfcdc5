// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

class Haptics;

// The state and timing of the breathing tab: one exercise at a time, alternating six seconds of
// inhalation and four of exhalation for the chosen length, then the end screen with one haptic tap.
//
// Operations change state; the reactions to the controller's own state (a new stage, the
// breathing view appearing, a new phase) run once the operation that caused them is complete and
// read the values current then, in the order stage, breathing view, phase. A value that changes
// and changes back within one operation causes no reaction.
class BreathingController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(double minute READ minute NOTIFY minuteChanged)
    Q_PROPERTY(int breathIndex READ breathIndex NOTIFY breathIndexChanged)
    Q_PROPERTY(bool isSheeg READ isSheeg NOTIFY isSheegChanged)
    Q_PROPERTY(bool showBreathView READ showBreathView NOTIFY showBreathViewChanged)
    Q_PROPERTY(bool playAnimation READ playAnimation NOTIFY playAnimationChanged)
    Q_PROPERTY(bool showEmoji READ showEmoji NOTIFY showEmojiChanged)
    Q_PROPERTY(bool showEndView READ showEndView NOTIFY showEndViewChanged)
    // True while a phase switch is pending.
    Q_PROPERTY(bool timer READ timer NOTIFY timerChanged)
    // The breathing card's title: the phase, or the end-screen title.
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
public:
    static constexpr auto InhalationText = QT_TR_NOOP("Inhalation");
    static constexpr auto ExhalationText = QT_TR_NOOP("Exhalation");
    static constexpr auto EndTitleText = QT_TR_NOOP("Good job!");
    static constexpr std::chrono::milliseconds InhalationLength{6000};
    static constexpr std::chrono::milliseconds ExhalationLength{4000};
    static constexpr double DefaultMinute = 0.5;

    BreathingController(Clock *clock, Haptics *haptics, QObject *parent = nullptr);
    ~BreathingController() override;

    double minute() const { return m_minute; }
    int breathIndex() const { return m_breathIndex; }
    bool isSheeg() const { return m_isSheeg; }
    bool showBreathView() const { return m_showBreathView; }
    bool playAnimation() const { return m_playAnimation; }
    bool showEmoji() const { return m_showEmoji; }
    bool showEndView() const { return m_showEndView; }
    bool timer() const { return m_timer.isActive(); }
    QString title() const;
    // True while an end-of-exercise step is armed.
    bool finishPending() const { return m_finish.isActive(); }

    // A duration chip: the exercise will last m minutes (0.5, 1 or 5).
    Q_INVOKABLE void selectDuration(double m);
    // "Let's get started!"
    Q_INVOKABLE void startExercise();
    // "End" and "Done!": back to choosing, with nothing of the exercise left armed.
    Q_INVOKABLE void endExercise();

    // The steps below are run by the reactions and the timers; they are public for the view and
    // for tests that want to look at one step alone.
    void revealBreathing();
    void scheduleFinish();
    void schedulePhaseSwitch(bool inhaling);
    void finishExercise();
    void resetExercise();

signals:
    void minuteChanged();
    void breathIndexChanged();
    void isSheegChanged();
    void showBreathViewChanged();
    void playAnimationChanged();
    void showEmojiChanged();
    void showEndViewChanged();
    void timerChanged();
    void titleChanged();

private:
    // Runs the reactions to whatever changed since they last ran, until nothing changes.
    void settle();
    void setMinute(double value);
    void setBreathIndex(int value);
    void setIsSheeg(bool value);
    void setShowBreathView(bool value);
    void setPlayAnimation(bool value);
    void setShowEmoji(bool value);
    void setShowEndView(bool value);
    void replaceTimer(TimerHandle handle);

    Clock *m_clock;
    Haptics *m_haptics;

    double m_minute = DefaultMinute;
    int m_breathIndex = 0;
    bool m_isSheeg = true;
    bool m_showBreathView = false;
    bool m_playAnimation = false;
    bool m_showEmoji = false;
    bool m_showEndView = false;
    TimerHandle m_timer;
    // The pending end of the running exercise; replacing or dropping the handle cancels it, so a
    // step armed for one exercise can never finish another.
    TimerHandle m_finish;

    // The values the reactions last saw.
    int m_seenBreathIndex = 0;
    bool m_seenShowBreathView = false;
    bool m_seenIsSheeg = true;
    bool m_settling = false;
};
