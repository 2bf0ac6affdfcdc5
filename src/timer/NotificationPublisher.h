// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/NotificationCenter.h"

#include <QString>
#include <qqmlintegration.h>

class Console;

// Schedules the local notification that announces the end of a countdown, with the alarm
// sound, and is the notification centre's delegate: notifications show with their sound even
// while the app is in front, and what the user did with one goes to the console.
class NotificationPublisher : public NotificationCenterDelegate {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by TimerController")
public:
    static const QString RequestIdentifier;
    static const QString AlarmSound;
    static const QString AboutToBePresentedLine;
    static const QString DismissedLine;
    static const QString OpenedLine;
    static const QString OtherActionLine;

    NotificationPublisher(NotificationCenter *center, Console *console, QObject *parent = nullptr);

    // Replaces any pending end notification. delay is in whole seconds; with immediate set the
    // notification is delivered at once and delay is not used.
    Q_INVOKABLE void sendNotification(const QString &title, const QString &subtitle, const QString &body, int delay,
                                      bool immediate);

    // A quiet publisher sends its notifications without a sound (the sleep timer's end).
    bool quiet() const { return m_quiet; }
    void setQuiet(bool quiet) { m_quiet = quiet; }

    NotificationPresentationOptions willPresentNotification(const NotificationRequest &request) override;
    void didReceiveNotificationResponse(const NotificationResponse &response) override;

private:
    NotificationCenter *m_center;
    Console *m_console;
    bool m_quiet = false;
};
