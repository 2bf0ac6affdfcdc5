// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BreathTimeline.h"
#include "platform/Clock.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

class Haptics;
class KeyValueStore;

// The state and timing of the breathing tab: one exercise at a time, following the chosen
// breathing pattern (by default six seconds of inhalation and four of exhalation) for the chosen
// length, then the end screen with one haptic tap.
//
// Every phase boundary is worked out from the moment the exercise began (BreathTimeline), so the
// phases never drift from the clock however long the exercise runs. The chosen pattern, the
// custom lengths and the cue switch are kept in the preferences; the length is not.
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

    // The chosen pattern by its stored key ("standard", "4-7-8", "box", "resonant", "custom").
    Q_PROPERTY(QString pattern READ pattern NOTIFY patternChanged)
    // The custom pattern's lengths in seconds.
    Q_PROPERTY(double customInhalation READ customInhalation NOTIFY customChanged)
    Q_PROPERTY(double customHold READ customHold NOTIFY customChanged)
    Q_PROPERTY(double customExhalation READ customExhalation NOTIFY customChanged)
    Q_PROPERTY(double customHoldAfter READ customHoldAfter NOTIFY customChanged)
    // A soft sound at each phase change.
    Q_PROPERTY(bool cues READ cues WRITE setCues NOTIFY cuesChanged)
    // The phase under way (BreathPhase as a number) and its length in seconds.
    Q_PROPERTY(int phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(double phaseLength READ phaseLength NOTIFY phaseChanged)
    // Whole seconds left of the phase, counting down while the exercise is shown.
    Q_PROPERTY(int phaseSecondsLeft READ phaseSecondsLeft NOTIFY phaseSecondsLeftChanged)
    // The countdown is shown for every pattern but the standard one, whose screen stays as it was.
    Q_PROPERTY(bool showCountdown READ showCountdown NOTIFY showCountdownChanged)
public:
    static constexpr auto InhalationText = QT_TR_NOOP("Inhalation");
    static constexpr auto ExhalationText = QT_TR_NOOP("Exhalation");
    static constexpr auto EndTitleText = QT_TR_NOOP("Good job!");
    static constexpr std::chrono::milliseconds InhalationLength{6000};
    static constexpr std::chrono::milliseconds ExhalationLength{4000};
    static constexpr double DefaultMinute = 0.5;

    // Stored keys.
    static constexpr auto PatternKey = "BreathPattern";
    static constexpr auto CustomInhalationKey = "BreathCustomInhalationMs";
    static constexpr auto CustomHoldKey = "BreathCustomHoldMs";
    static constexpr auto CustomExhalationKey = "BreathCustomExhalationMs";
    static constexpr auto CustomHoldAfterKey = "BreathCustomHoldAfterMs";
    static constexpr auto CuesKey = "BreathCues";

    // The store may be null: nothing is then remembered.
    BreathingController(Clock *clock, Haptics *haptics, KeyValueStore *store = nullptr, QObject *parent = nullptr);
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

    QString pattern() const { return m_patternKey; }
    // The pattern the next exercise follows.
    BreathPattern chosenPattern() const;
    BreathPattern customPattern() const { return m_custom; }
    double customInhalation() const { return m_custom.inhalation.count() / 1000.0; }
    double customHold() const { return m_custom.hold.count() / 1000.0; }
    double customExhalation() const { return m_custom.exhalation.count() / 1000.0; }
    double customHoldAfter() const { return m_custom.holdAfter.count() / 1000.0; }
    bool cues() const { return m_cues; }
    void setCues(bool on);

    int phase() const { return int(m_phase.kind); }
    BreathTimeline::Phase currentPhase() const { return m_phase; }
    double phaseLength() const { return m_phase.length().count() / 1000.0; }
    int phaseSecondsLeft() const { return m_secondsLeft; }
    bool showCountdown() const;
    // How far the phase under way has gone, from 0 to 1, by the clock.
    double phaseProgress() const;
    // Time from the exercise's start to now (zero when none runs).
    std::chrono::milliseconds elapsed() const;
    Clock *clock() const { return m_clock; }

    // A duration chip: the exercise will last m minutes (0.5, 1, 5 or 10).
    Q_INVOKABLE void selectDuration(double m);
    // A pattern chip; an unknown key changes nothing.
    Q_INVOKABLE void selectPattern(const QString &key);
    // One step (half a second, or from 0 to 1 s for a hold) longer (+1) or shorter (-1) for a
    // phase of the custom pattern (BreathPhase as a number).
    Q_INVOKABLE void stepCustom(int phase, int direction);
    void setCustomPattern(const BreathPattern &pattern);
    // "Let's get started!"
    Q_INVOKABLE void startExercise();
    // "End" and "Done!": back to choosing, with nothing of the exercise left armed.
    Q_INVOKABLE void endExercise();

    // The steps below are run by the reactions and the timers; they are public for the view and
    // for tests that want to look at one step alone.
    void revealBreathing();
    void scheduleFinish();
    // Arms the switch to the phase after the current one, at its boundary on the timeline.
    void schedulePhaseSwitch();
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
    void patternChanged();
    void customChanged();
    void cuesChanged();
    void phaseChanged();
    void phaseSecondsLeftChanged();
    void showCountdownChanged();
    // A phase of a running exercise began (the opening inhalation too) and the cues are on.
    void cueDue(BreathPhase phase);

private:
    // Runs the reactions to whatever changed since they last ran, until nothing changes.
    void settle();
    void setMinute(double value);
    void setBreathIndex(int value);
    void setIsSheeg(bool value);
    void setPhase(const BreathTimeline::Phase &phase);
    void updateSecondsLeft();
    void loadPreferences();
    void setShowBreathView(bool value);
    void setPlayAnimation(bool value);
    void setShowEmoji(bool value);
    void setShowEndView(bool value);
    void replaceTimer(TimerHandle handle);

    Clock *m_clock;
    Haptics *m_haptics;
    KeyValueStore *m_store;

    QString m_patternKey;
    BreathPattern m_custom;
    bool m_cues = false;
    // The running exercise's timeline and where it stands.
    BreathTimeline m_timeline;
    // When it started, in milliseconds since the epoch; none while no exercise runs.
    std::optional<qint64> m_startedMs;
    BreathTimeline::Phase m_phase;
    int m_secondsLeft = 0;
    TimerHandle m_secondTick;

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
    qint64 m_seenPhaseIndex = 0;
    bool m_settling = false;
};
