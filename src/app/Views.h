// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <qqmlintegration.h>

// The tabs of the root view, in declaration order.
namespace Views {
Q_NAMESPACE
QML_ELEMENT
enum Tab { SoundView, SettingsView, BreathingView, PomodoroTimerView };
Q_ENUM_NS(Tab)
} // namespace Views
