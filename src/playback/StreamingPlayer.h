// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AudioOutput.h"

#include <QObject>
#include <QUrl>
#include <qqmlintegration.h>

#include <functional>
#include <memory>

// One sound's player: made for one address (or none, the empty player), never reused for
// another. It loops by itself until it goes; its owner (AudioPlayer) plays and pauses it.
//
// endOfItem is sent from the event loop each time the end of the sound has been heard, for
// those who count the passes; the player has already gone on from the start.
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

signals:
    void rateChanged();
    void endOfItem();

private:
    QUrl m_item;
};

// Makes the player for an address, heard through the outputs output makes (a layer of the mix);
// an empty address makes the empty player, which plays nothing and needs no output.
using StreamingPlayerFactory =
    std::function<std::unique_ptr<StreamingPlayer>(const QUrl &address, const AudioOutputFactory &output)>;
