// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Clock.h"

#include <QObject>
#include <qqmlintegration.h>

#include <chrono>

// Whether the app's servers can be reached, from what the app itself sees: a request that got an
// answer says yes, one that found nobody says no, and so does the desktop's network monitor when
// it says the machine is disconnected. Until anything is known it says yes, so nothing is shown
// as unavailable at launch on a guess.
//
// While it says no it asks for a probe (the owner reads something small again) every
// probeInterval, and at once when the monitor says the network came back; the probe's answer is
// what brings it back to yes.
class NetworkState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(bool online READ online NOTIFY onlineChanged)
public:
    explicit NetworkState(Clock *clock, std::chrono::milliseconds probeInterval = std::chrono::seconds(15),
                          QObject *parent = nullptr);

    bool online() const { return m_online; }

    // Follows Qt's network information (NetworkManager's backend on Linux) when one loads.
    void followSystemMonitor();

    void reportAnswered();
    void reportUnreachable();
    // The desktop's monitor: the machine has a network (true) or has none (false).
    void systemReachabilityChanged(bool connected);

signals:
    void onlineChanged();
    // Check now whether the servers answer again.
    void probeWanted();

private:
    void setOnline(bool online);

    Clock *m_clock;
    std::chrono::milliseconds m_probeInterval;
    TimerHandle m_probe;
    bool m_online = true;
};
