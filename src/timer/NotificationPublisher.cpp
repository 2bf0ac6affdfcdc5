// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NotificationPublisher.h"

#include "platform/Console.h"

// Builds the timer's notification, hands it to the notification centre and prints what becomes of
// it on the console. sendNotification() makes this object the centre's delegate, and the two
// callbacks answer for it from then on. Every request carries the same identifier.
const QString NotificationPublisher::RequestIdentifier = QStringLiteral("TestLocalNotification");
const QString NotificationPublisher::AlarmSound = QStringLiteral("AlarmSound1.wav");
const QString NotificationPublisher::AboutToBePresentedLine =
    QStringLiteral("The Notification is about to be presented");
const QString NotificationPublisher::DismissedLine = QStringLiteral("The Notification was dismissed");
const QString NotificationPublisher::OpenedLine = QStringLiteral("User opened the app from the notification");
const QString NotificationPublisher::OtherActionLine = QStringLiteral("The default case was called");

NotificationPublisher::NotificationPublisher(NotificationCenter *center, Console *console, QObject *parent)
    : NotificationCenterDelegate(parent)
    , m_center(center)
    , m_console(console)
{
}

void NotificationPublisher::sendNotification(const QString &title, const QString &subtitle, const QString &body,
                                             int delay, bool immediate)
{
    NotificationRequest request;
    request.identifier = RequestIdentifier;
    // The sound is settled here, so setQuiet() has to be called before the send it is meant for.
    request.content = {title, subtitle, body, m_quiet ? QString() : AlarmSound, {}};
    // An immediate request has no trigger at all, which is distinct from a delay of 0 seconds.
    if (!immediate)
        request.trigger = std::chrono::seconds(delay);
    // Set before add(), so the delegate is in place even for a notification delivered at once.
    m_center->setDelegate(this);
    // Captures the console and not this, so the console must outlive the pending callback.
    m_center->add(request, [console = m_console](const QString &error) {
        if (!error.isEmpty())
            console->printLine(error);
    });
}

NotificationPresentationOptions NotificationPublisher::willPresentNotification(const NotificationRequest &)
{
    m_console->printLine(AboutToBePresentedLine);
    return NotificationPresentationOption::Alert | NotificationPresentationOption::Sound |
           NotificationPresentationOption::Badge;
}

void NotificationPublisher::didReceiveNotificationResponse(const NotificationResponse &response)
{
    if (response.actionIdentifier == NotificationCenter::DismissActionIdentifier)
        m_console->printLine(DismissedLine);
    else if (response.actionIdentifier == NotificationCenter::DefaultActionIdentifier)
        m_console->printLine(OpenedLine);
    else
        m_console->printLine(OtherActionLine);
}
