// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Clock.h"

#include <QFlags>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <map>
#include <optional>

class AppLifecycle;

// A button of a notification: the identifier its response carries, and the text shown.
struct NotificationAction {
    QString identifier;
    QString label;
};

// What a local notification says and which sound goes with it (a file name among the app's
// resources, e.g. "AlarmSound1.wav"; empty for none). A notification with actions of its own
// belongs to whoever sent it, not to the delegate: it is shown even while the app is in front,
// and its responses come through NotificationCenter::actionInvoked.
struct NotificationContent {
    QString title;
    QString subtitle;
    QString body;
    QString sound;
    QList<NotificationAction> actions;
};

// A local notification waiting to be delivered. A request with an identifier that is already
// pending replaces the pending one. No trigger means "deliver at once".
struct NotificationRequest {
    QString identifier;
    NotificationContent content;
    std::optional<std::chrono::milliseconds> trigger;
};

enum class NotificationPresentationOption { Alert = 0x1, Sound = 0x2, Badge = 0x4 };
Q_DECLARE_FLAGS(NotificationPresentationOptions, NotificationPresentationOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(NotificationPresentationOptions)

// What the user did with a delivered notification.
struct NotificationResponse {
    NotificationRequest request;
    QString actionIdentifier;
};

// Told about deliveries while the app is in front, and about the user's responses. The centre
// keeps its delegate without owning it: a delegate that is destroyed is simply forgotten.
class NotificationCenterDelegate : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // A notification is due while the app is in front: how should it be presented?
    virtual NotificationPresentationOptions willPresentNotification(const NotificationRequest &request) = 0;
    virtual void didReceiveNotificationResponse(const NotificationResponse &response) = 0;
};

// The app's local notifications. Pending requests are kept here, in the process, by
// identifier, each with its trigger armed on the Clock; when one is due it is handed to
// present(), which subclasses implement (the desktop's notification server, or memory in tests).
// Delivery asks the delegate how to present only while the app is in front; in the background
// a notification is always shown with its sound.
class NotificationCenter : public QObject {
    Q_OBJECT
public:
    // Action identifiers of responses: the user opened the notification, or dismissed it.
    static const QString DefaultActionIdentifier;
    static const QString DismissActionIdentifier;

    using AuthorizationCompletion = std::function<void(bool granted)>;
    // Called with an empty text on success, or with a readable description of the error.
    using AddCompletion = std::function<void(const QString &error)>;

    NotificationCenter(Clock *clock, AppLifecycle *lifecycle, QObject *parent = nullptr);
    ~NotificationCenter() override;

    // Asks whether notifications can be shown (alerts, sounds, badges).
    virtual void requestAuthorization(AuthorizationCompletion completion) = 0;

    void add(const NotificationRequest &request, const AddCompletion &completion = {});
    void removeAllPendingNotificationRequests();
    // Takes a notification back: no longer pending, and gone from the screen if shown.
    virtual void withdraw(const QString &identifier);
    QList<NotificationRequest> pendingNotificationRequests() const;

    void setDelegate(NotificationCenterDelegate *delegate) { m_delegate = delegate; }
    NotificationCenterDelegate *delegate() const { return m_delegate; }

    bool isAppInForeground() const { return m_foreground; }

signals:
    // The user opened a notification: the app's window should come to the front.
    void activationRequested();
    // The user acted on a notification with actions of its own (any action, opening and
    // dismissing included).
    void actionInvoked(const NotificationResponse &response);

protected:
    // Shows a due notification the way options say (no Alert: nothing is shown).
    virtual void present(const NotificationRequest &request, NotificationPresentationOptions options) = 0;
    // Hands the user's response to the delegate; an "open" also asks for the window.
    void respond(const NotificationRequest &request, const QString &actionIdentifier);

private:
    struct Pending {
        NotificationRequest request;
        TimerHandle trigger;
    };
    void deliver(const QString &identifier);

    Clock *m_clock;
    QPointer<NotificationCenterDelegate> m_delegate;
    std::map<QString, Pending> m_pending;
    bool m_foreground = true;
};

// Keeps presented notifications in memory and lets tests play the user's responses.
class MemoryNotificationCenter final : public NotificationCenter {
    Q_OBJECT
public:
    using NotificationCenter::NotificationCenter;

    struct Presented {
        NotificationRequest request;
        NotificationPresentationOptions options;
    };

    void requestAuthorization(AuthorizationCompletion completion) override;
    // Plays the user acting on the last presented notification.
    void simulateResponse(const QString &actionIdentifier);

    void withdraw(const QString &identifier) override
    {
        NotificationCenter::withdraw(identifier);
        withdrawn.append(identifier);
    }

    bool authorizationGranted = true;
    QStringList withdrawn;
    int authorizationRequests = 0;
    QList<Presented> presented;

protected:
    void present(const NotificationRequest &request, NotificationPresentationOptions options) override
    {
        presented.append({request, options});
    }
};
