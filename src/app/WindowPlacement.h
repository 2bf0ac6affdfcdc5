// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWindow>

#include "platform/Clock.h"

class KeyValueStore;

// Keeps the window's size, position and maximised state across launches in the preferences file.
// The size and position kept are those of the last normal (not maximised, not minimised) state,
// so leaving a maximised window gives it back its former place on the next launch. A kept place
// that no screen shows any more is dropped for the screen's centre. Moves and resizes are written
// once they have settled for half a second, not at every step of a drag.
class WindowPlacement : public QObject {
    Q_OBJECT
public:
    static const QString GeometryKey;  // "WindowGeometry": "x,y,width,height"
    static const QString MaximizedKey; // "WindowMaximized"

    static constexpr std::chrono::milliseconds SettleDelay{500};

    WindowPlacement(KeyValueStore *store, Clock *clock, QObject *parent = nullptr);

    // Puts the window where it was left, then follows it and writes its place when it changes.
    void manage(QWindow *window);
    // Writes the window's place now: on a change of state, and when the app quits.
    void save();

    // The place kept in the store, if it is well-formed.
    static std::optional<QRect> parseGeometry(const QString &text);

private:
    void restore();
    void noteGeometry();

    KeyValueStore *m_store;
    Clock *m_clock;
    TimerHandle m_pendingSave;
    QPointer<QWindow> m_window;
    QRect m_normalGeometry;
    bool m_restoring = false;
};
