// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "NotificationCenter.h"

#include <QDBusConnection>
#include <QHash>
#include <QStringList>
#include <QUrl>

#include <memory>

class Console;
class QSoundEffect;

// Local notifications on the desktop: due requests go to the notification server of the session
// bus (org.freedesktop.Notifications, Notify). The server's ActionInvoked "default" is the user
// opening the notification, NotificationClosed with reason 2 the user dismissing it. Many servers
// ignore sound hints, so the app plays the request's sound itself and asks the server for
// silence.
//
// Authorization is granted when a server answers on the bus. Without one, requests are still
// accepted and nothing is shown; one console line says why (printed again only after a server
// had answered in between). A server that fails a Notify call costs one console line per
// notification; the caller is never told.
class DesktopNotificationCenter final : public NotificationCenter {
    Q_OBJECT
public:
    static const QString ServiceName;
    static const QString ObjectPath;
    static const QString InterfaceName;
    // NotificationClosed reason: dismissed by the user.
    static constexpr uint ClosedByUser = 2;

    DesktopNotificationCenter(Clock *clock, AppLifecycle *lifecycle, Console *console, const QDBusConnection &bus,
                              QObject *parent = nullptr);
    ~DesktopNotificationCenter() override;

    void requestAuthorization(AuthorizationCompletion completion) override;
    void withdraw(const QString &identifier) override;

    enum class Authorization { NotDetermined, Granted, Denied };
    Authorization authorization() const { return m_authorization; }

signals:
    // The app started playing a notification's sound (a resource address such as qrc:/AlarmSound1.wav).
    void soundPlayed(const QUrl &source);

protected:
    void present(const NotificationRequest &request, NotificationPresentationOptions options) override;

private slots:
    void onActionInvoked(uint id, const QString &actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    void listenForResponses();
    bool m_listening = false;

    void deny(const QString &reason);
    void playSound(const QString &name);

    Console *m_console;
    QDBusConnection m_bus;
    Authorization m_authorization = Authorization::NotDetermined;
    QStringList m_capabilities;
    // Server ids of the notifications on screen, with the request each came from.
    QHash<uint, NotificationRequest> m_shown;
    // The server id last shown for each request identifier, so a new one replaces it on screen.
    QHash<QString, uint> m_shownByIdentifier;
    std::unique_ptr<QSoundEffect> m_sound;
};
