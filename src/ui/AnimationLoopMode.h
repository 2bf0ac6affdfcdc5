// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <qqmlintegration.h>

// How an animation repeats. Repeat and RepeatBackwards carry a count of passes, which may be
// fractional: 2.5 plays two passes and half of a third.
class AnimationLoopMode {
    Q_GADGET
    QML_VALUE_TYPE(animationLoopMode)
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(float count READ count CONSTANT)
public:
    enum Kind { PlayOnce, Loop, AutoReverse, Repeat, RepeatBackwards };
    Q_ENUM(Kind)

    AnimationLoopMode() = default;
    AnimationLoopMode(Kind kind, float count = 1)
        : m_kind(kind)
        , m_count(count)
    {
    }

    static AnimationLoopMode playOnce() { return {PlayOnce}; }
    static AnimationLoopMode loop() { return {Loop}; }
    static AnimationLoopMode autoReverse() { return {AutoReverse}; }
    static AnimationLoopMode repeat(float count) { return {Repeat, count}; }
    static AnimationLoopMode repeatBackwards(float count) { return {RepeatBackwards, count}; }

    Kind kind() const { return m_kind; }
    float count() const { return m_count; }
    Q_INVOKABLE QString toString() const;

    friend bool operator==(const AnimationLoopMode &a, const AnimationLoopMode &b)
    {
        const bool counted = a.m_kind == Repeat || a.m_kind == RepeatBackwards;
        return a.m_kind == b.m_kind && (!counted || a.m_count == b.m_count);
    }

private:
    Kind m_kind = PlayOnce;
    float m_count = 1;
};

// The loop mode setting, attached to any item: `AnimationLoopModeKey.animationLoopMode` set on an
// item applies to every animation view inside it (and to the item itself) unless a nearer item
// sets its own; with none set, animations play once. The attached object also makes the values:
//
//     Item {
//         AnimationLoopModeKey.animationLoopMode: AnimationLoopModeKey.loop()
//         AnimationClipView { name: "Breath" }
//     }
class AnimationLoopModeKey : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Attached property")
    QML_ATTACHED(AnimationLoopModeKey)
    Q_PROPERTY(AnimationLoopMode animationLoopMode READ animationLoopMode WRITE setAnimationLoopMode RESET
                   resetAnimationLoopMode NOTIFY animationLoopModeChanged)
public:
    using QObject::QObject;
    static AnimationLoopModeKey *qmlAttachedProperties(QObject *object) { return new AnimationLoopModeKey(object); }

    // The mode in force at object: its own setting or that of the nearest enclosing object.
    static AnimationLoopMode resolve(QObject *object);
    // Announces every change of any setting, so views can resolve again.
    static QObject *changes();

    AnimationLoopMode animationLoopMode() const { return m_mode; }
    void setAnimationLoopMode(const AnimationLoopMode &mode);
    void resetAnimationLoopMode();
    bool isSet() const { return m_set; }

    Q_INVOKABLE AnimationLoopMode playOnce() const { return AnimationLoopMode::playOnce(); }
    Q_INVOKABLE AnimationLoopMode loop() const { return AnimationLoopMode::loop(); }
    Q_INVOKABLE AnimationLoopMode autoReverse() const { return AnimationLoopMode::autoReverse(); }
    Q_INVOKABLE AnimationLoopMode repeat(float count) const { return AnimationLoopMode::repeat(count); }
    Q_INVOKABLE AnimationLoopMode repeatBackwards(float count) const
    {
        return AnimationLoopMode::repeatBackwards(count);
    }

signals:
    void animationLoopModeChanged();

private:
    AnimationLoopMode m_mode;
    bool m_set = false;
};
