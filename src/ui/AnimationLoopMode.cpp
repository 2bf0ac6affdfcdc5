// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnimationLoopMode.h"

#include <QQuickItem>
#include <QtQml/qqml.h>

QString AnimationLoopMode::toString() const
{
    switch (m_kind) {
    case PlayOnce:
        return QStringLiteral("playOnce");
    case Loop:
        return QStringLiteral("loop");
    case AutoReverse:
        return QStringLiteral("autoReverse");
    case Repeat:
        return QStringLiteral("repeat(%1)").arg(m_count);
    case RepeatBackwards:
        return QStringLiteral("repeatBackwards(%1)").arg(m_count);
    }
    return {};
}

namespace {

class ChangeNotifier : public QObject {
    Q_OBJECT
signals:
    void changed();
};

QObject *enclosing(QObject *object)
{
    if (auto *item = qobject_cast<QQuickItem *>(object); item && item->parentItem())
        return item->parentItem();
    return object->parent();
}

} // namespace

QObject *AnimationLoopModeKey::changes()
{
    static ChangeNotifier notifier;
    return &notifier;
}

AnimationLoopMode AnimationLoopModeKey::resolve(QObject *object)
{
    for (QObject *o = object; o; o = enclosing(o)) {
        auto *key = qobject_cast<AnimationLoopModeKey *>(qmlAttachedPropertiesObject<AnimationLoopModeKey>(o, false));
        if (key && key->isSet())
            return key->animationLoopMode();
    }
    return AnimationLoopMode::playOnce();
}

void AnimationLoopModeKey::setAnimationLoopMode(const AnimationLoopMode &mode)
{
    if (m_set && m_mode == mode)
        return;
    m_mode = mode;
    m_set = true;
    emit animationLoopModeChanged();
    QMetaObject::invokeMethod(changes(), "changed");
}

void AnimationLoopModeKey::resetAnimationLoopMode()
{
    if (!m_set)
        return;
    m_set = false;
    m_mode = AnimationLoopMode::playOnce();
    emit animationLoopModeChanged();
    QMetaObject::invokeMethod(changes(), "changed");
}

#include "AnimationLoopMode.moc"
