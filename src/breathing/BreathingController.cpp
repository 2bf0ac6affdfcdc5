// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BreathingController.h"

#include "platform/Haptics.h"
#include "platform/KeyValueStore.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;

namespace {

// The custom pattern a person starts from before changing it.
constexpr BreathPattern DefaultCustomPattern{4000ms, 2000ms, 6000ms, 0ms};

// Ties each phase to its stored key. Loading, clamping and saving all loop over this table, so a
// phase left out of it would be skipped by all three.
struct CustomKey {
    BreathPhase phase;
    const char *key;
};
constexpr CustomKey CustomKeys[] = {
    {BreathPhase::Inhalation, BreathingController::CustomInhalationKey},
    {BreathPhase::Hold, BreathingController::CustomHoldKey},
    {BreathPhase::Exhalation, BreathingController::CustomExhalationKey},
    {BreathPhase::HoldAfter, BreathingController::CustomHoldAfterKey},
};

// The writable counterpart of BreathPattern::length(). The reference points into the pattern
// passed in, so assigning through it changes that pattern.
std::chrono::milliseconds &lengthOf(BreathPattern &pattern, BreathPhase phase)
{
    switch (phase) {
    case BreathPhase::Hold:
        return pattern.hold;
    case BreathPhase::Exhalation:
        return pattern.exhalation;
    case BreathPhase::HoldAfter:
        return pattern.holdAfter;
    case BreathPhase::Inhalation:
        break;
    }
    return pattern.inhalation;
}

bool isPresetKey(const QString &key)
{
    const auto &presets = presetBreathPatterns();
    return std::any_of(presets.begin(), presets.end(),
                       [&](const NamedBreathPattern &named) { return key == QLatin1String(named.key); });
}

} // namespace

BreathingController::BreathingController(Clock *clock, Haptics *haptics, KeyValueStore *store, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_haptics(haptics)
    , m_store(store)
    , m_patternKey(QString::fromLatin1(presetBreathPatterns().front().key))
    , m_custom(DefaultCustomPattern)
{
    loadPreferences();
    // Before any exercise has run, the title and phase length already describe the opening
    // inhalation; a default-made phase would have length zero.
    m_phase = m_timeline.phase(0);
}

BreathingController::~BreathingController() = default;

void BreathingController::loadPreferences()
{
    if (!m_store)
        return;
    // The preset key set by the constructor serves as the fallback, and an unknown stored key
    // leaves it in place.
    const QString key = m_store->string(QString::fromLatin1(PatternKey), m_patternKey);
    if (isPresetKey(key) || key == QLatin1String(CustomBreathPatternKey))
        m_patternKey = key;
    // A stored length that is not one the custom pattern allows (edited by hand, or from a later
    // version) is left out, and that phase keeps its default.
    for (const CustomKey &custom : CustomKeys) {
        const auto stored = m_store->integer(QString::fromLatin1(custom.key));
        if (stored && BreathPattern::isValidCustomLength(custom.phase, std::chrono::milliseconds(*stored)))
            lengthOf(m_custom, custom.phase) = std::chrono::milliseconds(*stored);
    }
    m_cues = m_store->boolean(QString::fromLatin1(CuesKey), false);
}

QString BreathingController::title() const
{
    if (m_showEndView)
        return tr(EndTitleText);
    switch (m_phase.kind) {
    case BreathPhase::Inhalation:
        return tr(InhalationText);
    case BreathPhase::Exhalation:
        return tr(ExhalationText);
    case BreathPhase::Hold:
    case BreathPhase::HoldAfter:
        break;
    }
    return tr("Hold");
}

// A key that matches no preset means the custom pattern; loading and selectPattern() let no other
// key in.
BreathPattern BreathingController::chosenPattern() const
{
    for (const NamedBreathPattern &named : presetBreathPatterns())
        if (m_patternKey == QLatin1String(named.key))
            return named.pattern;
    return m_custom;
}

// The key decides, not the lengths: a custom pattern of 6 s in and 4 s out still shows the
// countdown.
bool BreathingController::showCountdown() const
{
    return m_patternKey != QLatin1String(presetBreathPatterns().front().key);
}

// A running exercise keeps its timeline, because only revealBreathing() builds one from the chosen
// pattern.
void BreathingController::selectPattern(const QString &key)
{
    if (key == m_patternKey || !(isPresetKey(key) || key == QLatin1String(CustomBreathPatternKey)))
        return;
    m_patternKey = key;
    if (m_store)
        m_store->setString(QString::fromLatin1(PatternKey), key);
    emit patternChanged();
    emit showCountdownChanged();
}

void BreathingController::stepCustom(int phase, int direction)
{
    if (phase < int(BreathPhase::Inhalation) || phase > int(BreathPhase::HoldAfter) || direction == 0)
        return;
    const auto kind = BreathPhase(phase);
    // The step is made on a copy, since setCustomPattern() finds out what changed by comparing
    // with m_custom.
    BreathPattern pattern = m_custom;
    lengthOf(pattern, kind) = BreathPattern::stepCustomLength(kind, pattern.length(kind), direction > 0 ? 1 : -1);
    setCustomPattern(pattern);
}

void BreathingController::setCustomPattern(const BreathPattern &pattern)
{
    BreathPattern valid = pattern;
    for (const CustomKey &custom : CustomKeys)
        lengthOf(valid, custom.phase) = BreathPattern::clampCustomLength(custom.phase, valid.length(custom.phase));
    if (valid == m_custom)
        return;
    // Only lengths that differ are written, so this must run before m_custom takes the new values.
    for (const CustomKey &custom : CustomKeys)
        if (m_store && valid.length(custom.phase) != m_custom.length(custom.phase))
            m_store->setInteger(QString::fromLatin1(custom.key), valid.length(custom.phase).count());
    m_custom = valid;
    emit customChanged();
}

void BreathingController::setCues(bool on)
{
    if (m_cues == on)
        return;
    m_cues = on;
    if (m_store)
        m_store->setBoolean(QString::fromLatin1(CuesKey), on);
    emit cuesChanged();
}

std::chrono::milliseconds BreathingController::elapsed() const
{
    if (!m_startedMs)
        return 0ms;
    // The start is a wall-clock time, so setting the clock back could make the difference
    // negative; it then counts as zero.
    return std::max(0ms, std::chrono::milliseconds(m_clock->msecsSinceEpoch() - *m_startedMs));
}

double BreathingController::phaseProgress() const
{
    const auto length = m_phase.length();
    if (length <= 0ms)
        return 0;
    // For a phase from 16000 to 20000 ms, an elapsed time of 17000 gives 0.25. The clamp matters
    // when the phase's end has passed but its switch has not run yet.
    const double progress = double((elapsed() - m_phase.start).count()) / double(length.count());
    return std::clamp(progress, 0.0, 1.0);
}

// The length is read when scheduleFinish() arms the end, so a later choice does not move an end
// already armed.
void BreathingController::selectDuration(double m)
{
    setMinute(m);
    settle();
}

// Only the stage is set here; settle() reacts by revealing the breathing view and then arming the
// end. A further call while the stage is still 1 does nothing, so endExercise() has to come before
// the next start.
void BreathingController::startExercise()
{
    setBreathIndex(1);
    settle();
}

void BreathingController::revealBreathing()
{
    // The timeline and start time come first, because the phase, the switch delay and the
    // countdown below are all worked out from them.
    m_timeline = BreathTimeline(chosenPattern());
    m_startedMs = m_clock->msecsSinceEpoch();
    setPhase(m_timeline.phase(0));
    setShowBreathView(true);
    // setPhase() sends a cue only when the index changes while the view is shown, so the first
    // phase needs its own.
    if (m_cues)
        emit cueDue(m_phase.kind);
    // The opening inhalation.
    schedulePhaseSwitch();
    updateSecondsLeft();
}

void BreathingController::scheduleFinish()
{
    // 0.5 minutes become 30000 ms.
    const auto length = std::chrono::milliseconds(std::llround(m_minute * 60 * 1000));
    m_finish = m_clock->singleShot(length, [this] {
        finishExercise();
        settle();
    });
}

void BreathingController::schedulePhaseSwitch()
{
    // Lateness does not add up: if the standard pattern's first switch runs at 6050 ms, the next
    // delay is 10000 - 6050 = 3950 ms. The phase is captured by value, so the action does not
    // depend on m_phase at the time it runs.
    const BreathTimeline::Phase next = m_timeline.phase(m_phase.index + 1);
    // The boundary is where the timeline puts it, whenever this runs; should the wall clock be
    // set back, the phase still lasts no longer than its own length.
    const auto delay = std::clamp(next.start - elapsed(), 0ms, m_phase.length());
    replaceTimer(m_clock->singleShot(delay, [this, next] {
        setPhase(next);
        settle();
    }));
}

// The stage stays at 1, so phases go on switching behind the end screen until endExercise(). With
// the breathing view hidden and the end view shown, setPhase() then sends neither cues nor title
// changes.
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
    // Hiding the view first keeps the return to phase 0 from sending a cue, and it also clears the
    // countdown.
    setShowBreathView(false);
    replaceTimer({});
    setMinute(DefaultMinute);
    m_startedMs.reset();
    setPhase(m_timeline.phase(0));
    setBreathIndex(0);
    setPlayAnimation(false);
    setShowEmoji(false);
    setShowEndView(false);
}

// Compares the state with what was last seen and handles one difference per pass, then starts
// again from the stage. A start takes three passes: the stage reveals the view, the view arms the
// end, and the last finds nothing new. The operations and timer actions that change this state
// call it last.
void BreathingController::settle()
{
    // A signal handler may call an operation in the middle of a reaction. The nested call returns
    // here, and the outer loop picks up its changes.
    if (m_settling)
        return;
    m_settling = true;
    for (bool changed = true; changed;) {
        changed = false;
        if (m_breathIndex != m_seenBreathIndex) {
            // Recorded before reacting, so that a change the reaction itself makes still shows up
            // as a difference on the next pass.
            m_seenBreathIndex = m_breathIndex;
            changed = true;
            if (m_breathIndex == 1) {
                setPlayAnimation(true);
                revealBreathing();
                // revealBreathing() has already armed the switch and set the countdown for this
                // phase; marking it seen keeps the phase branch from doing so again.
                m_seenPhaseIndex = m_phase.index;
            }
            continue;
        }
        if (m_showBreathView != m_seenShowBreathView) {
            m_seenShowBreathView = m_showBreathView;
            changed = true;
            // Hiding the view also lands here, but must not arm another end.
            if (m_showBreathView && m_breathIndex == 1)
                scheduleFinish();
            continue;
        }
        if (m_phase.index != m_seenPhaseIndex) {
            m_seenPhaseIndex = m_phase.index;
            changed = true;
            if (m_breathIndex == 1) {
                schedulePhaseSwitch();
                updateSecondsLeft();
            }
            continue;
        }
    }
    m_settling = false;
}

void BreathingController::setPhase(const BreathTimeline::Phase &phase)
{
    const BreathTimeline::Phase old = m_phase;
    // Stored before any signal goes out, so handlers already read the new phase.
    m_phase = phase;
    setIsSheeg(phase.kind == BreathPhase::Inhalation);
    // The index alone is not enough: phase 0 ends at 6000 ms in the standard pattern but at 4000
    // ms in the box pattern.
    if (old.index != phase.index || old.kind != phase.kind || old.start != phase.start || old.end != phase.end)
        emit phaseChanged();
    if (old.kind != phase.kind && !m_showEndView)
        emit titleChanged();
    if (old.index != phase.index && m_cues && m_showBreathView)
        emit cueDue(phase.kind);
}

void BreathingController::updateSecondsLeft()
{
    // Phase changes and hiding the view also lead here, so a tick armed for the earlier state must
    // go first.
    m_secondTick.cancel();
    int left = 0;
    if (m_breathIndex == 1 && m_showBreathView) {
        const auto remaining = std::max(0ms, m_phase.end - elapsed());
        // Rounds up, so 3400 ms left shows 4 and 3000 ms shows 3. The next tick for 3400 ms comes
        // after 3400 - 3000 = 400 ms, just as the number should drop.
        left = int((remaining.count() + 999) / 1000);
        // The next whole second of the countdown; the phase switch itself covers the last.
        if (showCountdown() && left > 1)
            m_secondTick =
                m_clock->singleShot(remaining - std::chrono::seconds(left - 1), [this] { updateSecondsLeft(); });
    }
    if (left != m_secondsLeft) {
        m_secondsLeft = left;
        emit phaseSecondsLeftChanged();
    }
}

void BreathingController::replaceTimer(TimerHandle handle)
{
    const bool wasActive = m_timer.isActive();
    // The replaced timer may be the one whose action is running now, which a Clock allows.
    m_timer = std::move(handle);
    // Swapping one pending timer for another stays silent, as the property only tells whether one
    // is pending.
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
}

void BreathingController::setShowBreathView(bool value)
{
    if (m_showBreathView == value)
        return;
    m_showBreathView = value;
    emit showBreathViewChanged();
    // When the view appears instead, revealBreathing() updates the countdown itself.
    if (!value)
        updateSecondsLeft();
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
    // title() depends on the end view as well as on the phase.
    emit titleChanged();
}
