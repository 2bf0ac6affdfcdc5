// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GainSchedule.h"

#include <QObject>
#include <QUrl>
#include <qqmlintegration.h>

#include <functional>
#include <memory>

// One sound's player: made for one address (or none, the empty player), never reused for
// another. Views call play and pause on it directly.
//
// endOfItem is sent from the event loop each time the item has played to its end; the owner
// answers with seekToZero and play. A player that loops by itself (see LoopingPlayer) sends it
// at each wrap and treats the seekToZero that follows as already done, so the owner sees the
// same sequence either way.
class StreamingPlayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by AudioPlayer")
    Q_PROPERTY(QUrl currentItem READ currentItem CONSTANT)
    Q_PROPERTY(float rate READ rate NOTIFY rateChanged)
public:
    explicit StreamingPlayer(QUrl item = {}, QObject *parent = nullptr)
        : QObject(parent)
        , m_item(std::move(item))
    {
    }

    QUrl currentItem() const { return m_item; }
    // 1 once play was asked for, 0 while paused (whether or not anything sounds yet).
    virtual float rate() const { return 0; }

    Q_INVOKABLE virtual void play() {}
    Q_INVOKABLE virtual void pause() {}
    virtual void seekToZero() {}
    // Plans the sound's level from now (see AudioOutput::planLevel); a player that cannot
    // ignores it.
    virtual void planLevel(const QList<GainSchedule::Point> &msFromNow) { Q_UNUSED(msFromNow) }

signals:
    void rateChanged();
    void endOfItem();

private:
    QUrl m_item;
};

// Makes the player for an address; an empty address makes the empty player.
using StreamingPlayerFactory = std::function<std::unique_ptr<StreamingPlayer>(const QUrl &)>;
