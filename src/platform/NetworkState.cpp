// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NetworkState.h"

#include "LogCategories.h"

#include <QNetworkInformation>

// Keeps one online flag, fed by the outcomes of requests and, once followSystemMonitor() has found
// a backend, by the desktop's monitor. All of them meet in setOnline(), which also runs the
// repeating probe. The monitor can turn the flag off but not on: a returning network only asks for
// a probe, and reportAnswered() has to follow.
NetworkState::NetworkState(Clock *clock, std::chrono::milliseconds probeInterval, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_probeInterval(probeInterval)
{
}

void NetworkState::followSystemMonitor()
{
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return; // no monitor here: the requests alone tell
    QNetworkInformation *information = QNetworkInformation::instance();
    connect(information, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability reachability) {
                // Unknown says nothing either way, so the flag stays as it is.
                if (reachability == QNetworkInformation::Reachability::Unknown)
                    return;
                systemReachabilityChanged(reachability != QNetworkInformation::Reachability::Disconnected);
            });
}

void NetworkState::reportAnswered()
{
    setOnline(true);
}

void NetworkState::reportUnreachable()
{
    setOnline(false);
}

void NetworkState::systemReachabilityChanged(bool connected)
{
    if (!connected) {
        setOnline(false);
        return;
    }
    // A network is no proof that the servers answer: ask them.
    if (!m_online)
        emit probeWanted();
}

void NetworkState::setOnline(bool online)
{
    if (online) {
        // The probe is handled before the check for a change, and armed only when idle. Arming it
        // on each failure would start the wait again: with failures every 10 s, a 15 s probe would
        // never fire.
        m_probe.cancel();
    } else if (!m_probe.isActive()) {
        m_probe = m_clock->repeating(m_probeInterval, [this] { emit probeWanted(); });
    }
    if (m_online == online)
        return;
    m_online = online;
    qCInfo(lcCatalogue, online ? "The servers answer again" : "The servers cannot be reached");
    emit onlineChanged();
}
