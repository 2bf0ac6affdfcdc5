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
